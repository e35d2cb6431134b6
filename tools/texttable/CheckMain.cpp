// Checks the text table's data files against the schema and prints, per language, how many texts
// and entries still fall back to English: nucleon_textcheck <data dir> [--list].
// Exits with 1 when a file breaks a rule of the schema.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "texttable/TextSchema.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: nucleon_textcheck <data dir> [--list]\n";
    return 2;
  }
  const bool list = argc > 2 && std::strcmp(argv[2], "--list") == 0;
  std::vector<std::string> errors;
  texttable::DataSet data = texttable::Load(argv[1], errors);
  if (!errors.empty()) {
    for (const std::string& e : errors) std::cout << "error: " << e << "\n";
    return 1;
  }
  const texttable::Report r = texttable::Validate(data);
  const auto& langs = data.schema.languages;
  std::cout << "text table: " << data.schema.entries.size() << " entries, " << r.totalTexts << " texts, "
            << langs.size() << " languages\n";
  std::cout << "language  missing texts  missing entries\n";
  for (std::size_t l = 0; l < langs.size(); ++l) {
    char line[96];
    std::snprintf(line, sizeof line, "%-8s  %13d  %15zu", langs[l].c_str(), r.missingTexts[l], r.missingEntries[l].size());
    std::cout << line << "\n";
    if (list)
      for (const std::string& name : r.missingEntries[l]) std::cout << "    " << name << "\n";
  }
  for (const std::string& w : r.warnings) std::cout << "warning: " << w << "\n";
  for (const std::string& e : r.errors) std::cout << "error: " << e << "\n";
  if (!r.ok()) std::cout << r.errors.size() << " error(s)\n";
  return r.ok() ? 0 : 1;
}
