#pragma once
// Inputs too large to keep as files, made on demand: each is a hostile input that once cost
// far too much or reached undefined behaviour. Names are "<target>/<case>".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FuzzCases {

std::vector<std::string> Names();

// The case's bytes, or nothing for an unknown name (or when a seed it builds on is missing
// from corpusDir, with the reason in error).
std::optional<std::string> Make(std::string_view name, const std::string& corpusDir, std::string* error);

}  // namespace FuzzCases
