/*
 * Builds large or extreme fuzz inputs in memory, on request and by name. One static table pairs
 * each name with a function, and nothing is generated until Make finds the name and runs that
 * function; Names only lists the table. Some cases are pure text or byte patterns that need no
 * files, while the save cases start from a real record read from the corpus folder and change part
 * of it. A missing or unreadable record travels back as an empty optional with a reason, not as an
 * exception. Results are not cached, so asking twice builds the bytes twice.
 */
#include "GeneratedCases.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

namespace FuzzCases {
namespace {

using Json = nlohmann::ordered_json;

// {"k0":0,"k1":0,...}
std::string ManyMembers(int count, std::string_view prefix = "k") {
  std::string out = "{";
  for (int i = 0; i < count; ++i) {
    // The comma goes before every member but the first, so none trails: a count of 2 gives
    // {"k0":0,"k1":0} and a count of 0 gives {}. The index keeps the names distinct, so a reader
    // cannot fold them into one member.
    if (i) out += ',';
    out += '"';
    out += prefix;
    out += std::to_string(i);
    out += "\":0";
  }
  out += '}';
  return out;
}

// 16,777,216 opening brackets and no closing one, so the nesting is as deep as the text is long.
std::string Brackets16MiB() { return std::string(16u << 20, '['); }

// ---- cloud payloads: hand-built MS-NRBF streams ---------------------------------------------

struct Nrbf {
  // The stream so far; the methods only append, so their call order is the record order: Start,
  // RootClass, one value per member in the order of the names, then the end byte 11.
  std::string b;
  void Byte(std::uint8_t v) { b += static_cast<char>(v); }
  void Int32(std::int32_t v) {
    // Going through unsigned keeps the shifts well defined for negatives. The low byte comes
    // first: 65000 is written as E8 FD 00 00, and -1 as four FF bytes.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  void Text(std::string_view s) {
    // The length prefix holds seven bits per byte, lowest group first, with the high bit set while
    // more follow. A length of 32768 becomes 80 80 02; an empty string still gets one zero byte,
    // which is why the loop tests at its end.
    auto n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t g = n & 0x7F;
      n >>= 7;
      if (n) g |= 0x80;
      Byte(g);
    } while (n);
    b += s;
  }
  // Header (root object 1), the library 2 and the string object 3 of the given size.
  void Start(std::size_t stringSize) {
    Byte(0);
    Int32(1);
    Int32(-1);
    Int32(1);
    Int32(0);
    Byte(12);
    Int32(2);
    Text("Nucleon, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    Byte(6);
    Int32(3);
    Text(std::string(stringSize, 'x'));
  }
  // The root's class record without member types: its id, name, member names and library.
  void RootClass(const std::vector<std::string>& members) {
    Byte(3);
    // Must equal the root id written in the header by Start, just as the closing 2 must equal the
    // library's id.
    Int32(1);
    Text("SaveCloudGoogle");
    Int32(static_cast<std::int32_t>(members.size()));
    for (const std::string& m : members) Text(m);
    Int32(2);
  }
  // Five bytes that stand for a whole object, which is what lets a small stream describe a huge
  // expansion.
  void Reference(std::int32_t id) {
    Byte(9);
    Int32(id);
  }
};

// About 1 MB of references to one 32 KiB string: every member of the root (as many as a class
// may have), then an array of more.
std::string MemberReferences1MB() {
  const std::size_t stringSize = 32u << 10;
  const std::size_t members = 65000;
  const std::size_t elements = 100000;
  std::vector<std::string> names(members, "a");
  names[0] = "SVM";
  Nrbf n;
  n.Start(stringSize);
  n.RootClass(names);
  // One reference per declared name, or the reader would take later records for members. With the
  // array below that makes 165,000 references to 32 KiB, over 5 GB if each were expanded into its
  // own copy.
  for (std::size_t i = 0; i < members; ++i) n.Reference(3);
  n.Byte(16);
  n.Int32(4);
  n.Int32(static_cast<std::int32_t>(elements));
  for (std::size_t i = 0; i < elements; ++i) n.Reference(3);
  n.Byte(11);
  return n.b;
}

// Just under 4 MiB, the largest slot a copy may fill: a 2 MiB string and an array member of
// references to it.
std::string ArrayReferences4MB() {
  const std::size_t stringSize = 2u << 20;
  // Each reference takes 5 bytes, so (4000000 - 2097152) / 5 gives 380569 elements. The headers
  // and names push the total slightly past 4,000,000, still below the 4,194,304 of 4 MiB.
  const std::size_t length = (4000000 - stringSize) / 5;
  Nrbf n;
  n.Start(stringSize);
  n.RootClass({"SVM", "extra"});
  n.Reference(3);
  // The array record stands inline as the value of the second member, "extra", so it has to follow
  // the reference that fills "SVM".
  n.Byte(16);
  n.Int32(4);
  n.Int32(static_cast<std::int32_t>(length));
  for (std::size_t i = 0; i < length; ++i) n.Reference(3);
  n.Byte(11);
  return n.b;
}

// ---- save records: a real one, edited -------------------------------------------------------

std::optional<Json> RealSave(const std::string& corpusDir, std::string* error) {
  const std::string path = corpusDir + "/save_scene/real-save-600s.json";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad text yields a discarded value, which is not an object, so the check
  // below covers a missing file, broken JSON and a non-object root alike.
  Json j = Json::parse(text.str(), nullptr, false);
  if (!in || !j.is_object()) {
    if (error) *error = "no readable save record at " + path;
    return std::nullopt;
  }
  return j;
}

using Edit = std::function<void(Json&)>;

// Adds the field if the record lacks it. The lambda keeps the bare pointer, so the field name must
// outlive it, as a string literal does.
Edit Set(const char* field, Json value) {
  return [field, value](Json& j) { j[field] = value; };
}

// The array member as `count` copies of `entry`, spliced in as text: building it as a
// document first would cost more memory than the load under test.
std::string WithLongArray(Json j, const char* field, std::string_view entry, std::size_t count) {
  // The marker needs no JSON escaping, so dump writes it unchanged between quotes and the search
  // below can find it. The record must not hold the same string earlier, since the first match is
  // replaced.
  const std::string marker = "@@array@@";
  j[field] = marker;
  std::string text = j.dump();
  std::string array = "[";
  array.reserve(count * (entry.size() + 1) + 2);
  for (std::size_t i = 0; i < count; ++i) {
    if (i) array += ',';
    array += entry;
  }
  array += ']';
  const std::size_t at = text.find('"' + marker + '"');
  // The two extra characters are the marker's quotes; leaving them would make the array a string.
  text.replace(at, marker.size() + 2, array);
  return text;
}

struct Entry {
  const char* name;
  std::function<std::optional<std::string>(const std::string& corpusDir, std::string* error)> make;
};

// Takes a bare function pointer, so a lambda passed here must capture nothing.
std::function<std::optional<std::string>(const std::string&, std::string*)> Plain(std::string (*make)()) {
  return [make](const std::string&, std::string*) { return std::optional<std::string>(make()); };
}

std::function<std::optional<std::string>(const std::string&, std::string*)> EditedSave(Edit edit) {
  return [edit](const std::string& dir, std::string* error) -> std::optional<std::string> {
    std::optional<Json> j = RealSave(dir, error);
    if (!j) return std::nullopt;
    // The edit works on a record freshly read for this call, so cases never see each other's
    // changes.
    edit(*j);
    return j->dump();
  };
}

std::function<std::optional<std::string>(const std::string&, std::string*)> LongArraySave(const char* field,
                                                                                           const char* entry,
                                                                                           std::size_t count) {
  return [field, entry, count](const std::string& dir, std::string* error) -> std::optional<std::string> {
    std::optional<Json> j = RealSave(dir, error);
    if (!j) return std::nullopt;
    return WithLongArray(std::move(*j), field, entry, count);
  };
}

const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
      {"json_reader/object-100k-members", Plain([] { return ManyMembers(100000); })},
      {"json_reader/brackets-16mib", Plain(Brackets16MiB)},
      {"country_answer/brackets-16mib", Plain(Brackets16MiB)},
      {"cloud_payload/member-references-1mb", Plain(MemberReferences1MB)},
      {"cloud_payload/array-references-4mb", Plain(ArrayReferences4MB)},
      {"save_scene/object-100k-members",
       [](const std::string& dir, std::string* error) -> std::optional<std::string> {
         std::optional<Json> j = RealSave(dir, error);
         if (!j) return std::nullopt;
         std::string text = j->dump();
         // Dropping the closing brace lets the new members join the same object, and the brace
         // that ends the appended text closes it: {"a":1} becomes {"a":1,"unknown0":0,...}. The
         // record needs at least one member of its own for the comma to be valid.
         text.pop_back();
         text += ',';
         text += ManyMembers(100000, "unknown").substr(1);
         return text;
       }},
      {"save_scene/time-in-game-max", EditedSave(Set("timeInGame_Achive", 2147483647))},
      {"save_scene/reactor-bonus-1e9", EditedSave(Set("reactorFilling_Bonus_Lvl", Json::array({1000000000, 1000000000,
                                                                                              1000000000, 1000000000,
                                                                                              1000000000, 1000000000})))},
      {"save_scene/more-drawing-max", EditedSave(Set("more_Drawing_lvl", 2147483647))},
      {"save_scene/all-completed-max", EditedSave(Set("allCompleted", 2147483647))},
      {"save_scene/ordered-quant-min", EditedSave(Set("all_ordered_Quant_Neiron", -2147483648LL))},
      {"save_scene/online-timer-1e300", EditedSave([](Json& j) {
         // This member is a string that itself contains JSON, so it is parsed, changed and dumped
         // back into a string. An absent or unparsable one starts from an empty object.
         Json inner = Json::parse(j.value("onlineBonuses", std::string("{}")), nullptr, false);
         if (!inner.is_object()) inner = Json::object();
         inner["antimater_inc_Timer"] = 1e300;
         j["onlineBonuses"] = inner.dump();
       })},
      {"save_scene/array-10m-atoms", LongArraySave("atomsNumber", "1", 10000000)},
      {"save_scene/array-10m-lines", LongArraySave("current_Lvl", "1", 10000000)},
      {"save_scene/array-10m-card-bonus", LongArraySave("firstCardBonusValue", "0.5", 10000000)},
      // As long as a record may be and still read: the load, not the reader, must cut these.
      {"save_scene/array-1m-atoms", LongArraySave("atomsNumber", "1", 1000000)},
      {"save_scene/array-1m-lines", LongArraySave("current_Lvl", "1", 1000000)},
      {"save_scene/array-1m-card-bonus", LongArraySave("firstCardBonusValue", "0.5", 1000000)},
  };
  return table;
}

}  // namespace

std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (const Entry& e : Table()) out.emplace_back(e.name);
  return out;
}

std::optional<std::string> Make(std::string_view name, const std::string& corpusDir, std::string* error) {
  for (const Entry& e : Table())
    if (name == e.name) return e.make(corpusDir, error);
  // Reached only for an unknown name; a known case that fails has already returned with its own
  // reason.
  if (error) *error = "no generated case of that name";
  return std::nullopt;
}

}  // namespace FuzzCases
