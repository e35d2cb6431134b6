#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Main_Singlton/SaveCloudGoogle.h"

// The byte form of the cloud copy in the games service's slot. Save uses whichever format is
// installed; without one no cloud copy is made or read.
class ICloudPayloadFormat {
 public:
  virtual ~ICloudPayloadFormat() = default;
  // The payload's bytes, or nothing with the reason in error.
  virtual std::optional<std::vector<std::uint8_t>> Write(const SaveCloudGoogle& payload, std::string* error) = 0;
  // The payload the bytes hold, or nothing with the reason in error (not a payload, or of
  // another kind).
  virtual std::optional<SaveCloudGoogle> Read(std::span<const std::uint8_t> bytes, std::string* error) = 0;
};
