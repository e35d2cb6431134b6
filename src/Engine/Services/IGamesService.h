#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The platform's games service as the game sees it: silent sign-in, the player's identity and
// named saved-game slots. Completions are delivered on the main thread (an implementation that
// works elsewhere must post them back before calling).
class IGamesService {
 public:
  virtual ~IGamesService() = default;

  // Signs in without asking the player; done(true) once signed in.
  virtual void SignInSilently(std::function<void(bool signedIn)> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string PlayerId() const = 0;
  virtual std::string DisplayName() const = 0;

  // Replaces the slot's whole contents; done(false) when nothing was stored (not signed in, or
  // the store failed).
  virtual void CommitSlot(const std::string& name, const std::vector<std::uint8_t>& bytes,
                          std::function<void(bool stored)> done) = 0;
  // The slot's contents (empty for a slot never written), or nothing when it cannot be read.
  virtual void ReadSlot(const std::string& name,
                        std::function<void(std::optional<std::vector<std::uint8_t>> bytes)> done) = 0;
};

// The service the game uses, reached statically; none until the front end installs one.
class GamesService {
 public:
  static void Set(std::shared_ptr<IGamesService> service);
  // nullptr while none is installed.
  static IGamesService* Current();
};

}  // namespace Engine
