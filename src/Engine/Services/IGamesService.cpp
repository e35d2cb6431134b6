#include "Engine/Services/IGamesService.h"

#include <utility>

namespace Engine {
namespace {

std::shared_ptr<IGamesService>& CurrentService() {
  static std::shared_ptr<IGamesService> service;
  return service;
}

}  // namespace

void GamesService::Set(std::shared_ptr<IGamesService> service) { CurrentService() = std::move(service); }

IGamesService* GamesService::Current() { return CurrentService().get(); }

}  // namespace Engine
