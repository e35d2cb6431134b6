#pragma once
#include "Main_Singlton/ICloudPayloadFormat.h"

// The cloud copy's byte form in the games service's slot: one SaveCloudGoogle object in the
// MS-NRBF record format, its members in declaration order (the text as a string, the others as
// Int32 and Boolean). Copies of any library name are read; members it does not know are
// skipped, members a copy lacks keep their defaults.
class CloudPayloadFormatNrbf final : public ICloudPayloadFormat {
 public:
  static constexpr const char* className = "SaveCloudGoogle";
  // The library our copies name for the class: the one copies written earlier name, since their
  // readers find the class by it and refuse any other.
  static constexpr const char* libraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  std::optional<std::vector<std::uint8_t>> Write(const SaveCloudGoogle& payload, std::string* error) override;
  std::optional<SaveCloudGoogle> Read(std::span<const std::uint8_t> bytes, std::string* error) override;
};
