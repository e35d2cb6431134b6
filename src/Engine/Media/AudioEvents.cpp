/*
 * Keeps one process-wide queue of audio commands behind static functions. Push appends at the back
 * and trims the front, Drain hands over the contents and leaves the queue empty, and the first use
 * of the queue registers a reset that calls Clear.
 */
#include "Engine/Media/AudioEvents.h"

#include <utility>

#include "Engine/Core/StaticReset.h"

namespace Engine {

namespace {

struct Queue {
  std::deque<AudioCommand> commands;
  std::uint64_t dropped = 0;
};

Queue& TheQueue() {
  static Queue* q = [] {
    static Queue instance;
    StaticReset::Register([] { AudioEvents::Clear(); });
    return &instance;
  }();
  return *q;
}

}  // namespace

void AudioEvents::Push(AudioCommand command) {
  Queue& q = TheQueue();
  q.commands.push_back(std::move(command));
  // Trimming comes after the append, so the newest command is kept: the 257th push drops the first
  // command and raises dropped by one.
  while (q.commands.size() > kCapacity) {
    q.commands.pop_front();
    ++q.dropped;
  }
}

std::vector<AudioCommand> AudioEvents::Drain() {
  Queue& q = TheQueue();
  std::vector<AudioCommand> out(std::make_move_iterator(q.commands.begin()),
                                std::make_move_iterator(q.commands.end()));
  // The moves above leave hollow commands in the deque, so it still has to be cleared.
  q.commands.clear();
  return out;
}

const std::deque<AudioCommand>& AudioEvents::Pending() { return TheQueue().commands; }

std::uint64_t AudioEvents::droppedCount() { return TheQueue().dropped; }

void AudioEvents::Clear() {
  Queue& q = TheQueue();
  q.commands.clear();
  q.dropped = 0;
}

}  // namespace Engine
