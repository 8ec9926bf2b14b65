#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace eng {

class Component;
class GameObject;
class Log;
class Time;

// Delayed calls by operation name, timed sequences and timed destroys, all due on one clock.
class Scheduler {
 public:
  using Invoke = std::function<void(Component&, const std::string& op)>;
  using Destroy = std::function<void(GameObject&)>;

  Scheduler(Time& time, Log& log, Invoke invoke, Destroy destroy);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void callLater(Component& owner, const std::string& op, double delay);
  void callRepeating(Component& owner, const std::string& op, double delay, double rate);
  void cancelCalls(Component& owner);
  void cancelCalls(Component& owner, const std::string& op);
  bool isCallPending(const Component& owner, const std::string& op) const;
  void destroyLater(GameObject& target, double delay);

  // Runs the body up to its first wait, inside this call.
  SequenceHandle start(Component& owner, Sequence sequence, const std::string& name, bool byName);
  void stop(SequenceHandle handle);
  void stopByName(Component& owner, const std::string& name);
  void stopSequences(Component& owner);
  bool isRunning(SequenceHandle handle) const;

  // Everything the component owns here goes: its calls and its sequences.
  void dropOwner(Component& owner);

  // Frame passes: resumes due sequences, fires due calls and timed destroys.
  void runAfterUpdate();
  // Zero-delay calls made during this frame.
  void runAfterLate();

  void suspend(uint32_t slot, WaitKind kind, double seconds);
  size_t liveCount() const { return slots_.size() - freeSlots_.size(); }

 private:
  enum class Kind : uint8_t { Sequence, Call, Destroy };
  struct Slot {
    uint32_t generation = 1;
    bool live = false;
    Kind kind = Kind::Call;
    bool byName = false;
    bool running = false;
    bool stopRequested = false;
    Component* owner = nullptr;
    std::string name;
    Sequence::Handle coroutine;
    int64_t rateTicks = 0;
    Ref<GameObject> target;
  };
  struct Entry {
    int64_t due;
    uint64_t order;
    uint32_t slot;
    uint32_t generation;
    int64_t madeInFrame;
    bool operator>(const Entry& o) const { return due != o.due ? due > o.due : order > o.order; }
  };
  using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;

  uint32_t allocate(Kind kind, Component* owner, const std::string& name);
  void release(uint32_t slot);
  void push(Heap& heap, uint32_t slot, int64_t due);
  bool current(const Entry& e) const;
  void drainOne(Heap& heap);
  void drain(Heap& heap, int64_t now);
  void drainWithFrameWaits(int64_t now);
  void fire(const Entry& e);
  void resume(uint32_t slot);
  void finishIfDone(uint32_t slot);
  template <class Pred>
  void releaseOwned(Component& owner, Pred pred);

  Time& time_;
  Log& log_;
  Invoke invoke_;
  Destroy destroy_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  Heap scaled_;
  Heap unscaled_;
  // Next-frame waits come due in the order they were made, so a queue keeps them sorted for free.
  std::vector<Entry> frameWaits_;
  std::vector<Entry> frameWaitsNext_;
  std::vector<std::pair<uint32_t, uint32_t>> zeroDelay_;
  std::vector<std::pair<Heap*, Entry>> deferred_;
  bool draining_ = false;
  uint64_t order_ = 0;
};

}  // namespace eng
