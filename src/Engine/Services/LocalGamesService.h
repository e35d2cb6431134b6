#pragma once
#include <string>

#include "Engine/Services/IGamesService.h"

namespace Engine {

// The games service on this machine: one local player, always able to sign in, and each slot a
// file "<name>.slot" in a folder of the data folder. A commit writes a new file and renames it
// over the old one, so a crash leaves either the old or the new contents, never a mix.
class LocalGamesService final : public IGamesService {
 public:
  explicit LocalGamesService(std::string folder);

  void SignInSilently(std::function<void(bool signedIn)> done) override;
  bool IsSignedIn() const override { return signedIn_; }
  std::string PlayerId() const override;
  std::string DisplayName() const override;

  void CommitSlot(const std::string& name, const std::vector<std::uint8_t>& bytes,
                  std::function<void(bool stored)> done) override;
  void ReadSlot(const std::string& name,
                std::function<void(std::optional<std::vector<std::uint8_t>> bytes)> done) override;

  void SignOut() { signedIn_ = false; }
  // The file of a slot; empty for a name that is not a plain slot name (letters, digits, '_'
  // and '-', at most 64 of them).
  std::string SlotPath(const std::string& name) const;

 private:
  std::string folder_;
  bool signedIn_ = false;
};

}  // namespace Engine
