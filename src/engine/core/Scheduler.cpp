/*
 * Runs delayed and repeating calls, delayed destruction and coroutine sequences out of one table
 * of slots. The queues hold a slot number with its generation, and release() raises the
 * generation, so cancelled work is skipped when its entry comes up instead of being searched for.
 * runAfterUpdate() fires timed entries and frame waits, runAfterLate() the zero-delay calls. A
 * sequence runs until its next wait, whose suspend() queues the entry that resumes it. Callbacks
 * may schedule more work and grow slots_, so a Slot reference must not be used after one.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/CoreAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// Relies on start() having filled in the promise's scheduler and slot before the first resume.
void WaitAwaiter::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.scheduler->suspend(p.slot, kind, seconds);
}

Scheduler::Scheduler(Time& time, Log& log, Invoke invoke, Destroy destroy)
    : time_(time), log_(log), invoke_(std::move(invoke)), destroy_(std::move(destroy)) {}

// Coroutine handles do not own their frames, so frames still suspended are destroyed here.
Scheduler::~Scheduler() {
  for (auto& s : slots_) {
    if (s.live && s.coroutine) s.coroutine.destroy();
  }
}

uint32_t Scheduler::allocate(Kind kind, Component* owner, const std::string& name) {
  uint32_t id;
  if (!freeSlots_.empty()) {
    id = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    id = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[id];
  s.live = true;
  s.kind = kind;
  s.owner = owner;
  s.name = name;
  s.byName = false;
  s.running = false;
  s.stopRequested = false;
  s.rateTicks = 0;
  if (owner) {
    auto& owned = CoreAccess::scheduled(*owner);
    // Stale pairs are dropped just when the owner's list would have to grow, which bounds it
    // without a sweep on each call.
    if (owned.size() == owned.capacity() && !owned.empty()) {
      std::erase_if(owned, [this](auto p) { return slots_[p.first].generation != p.second; });
    }
    owned.emplace_back(id, s.generation);
  }
  return id;
}

void Scheduler::release(uint32_t id) {
  Slot& s = slots_[id];
  // A coroutine cannot be destroyed while its body runs, for instance when it stops itself. The
  // slot is marked and finishIfDone() releases it once control is back.
  if (s.running) {
    s.stopRequested = true;  // finishes at its next suspension point
    return;
  }
  if (s.coroutine) s.coroutine.destroy();
  s.coroutine = {};
  s.target = nullptr;
  s.owner = nullptr;
  s.live = false;
  // Queued entries, handles and owner pairs that carry the old number no longer match, even after
  // the slot is reused.
  ++s.generation;
  freeSlots_.push_back(id);
}

void Scheduler::push(Heap& heap, uint32_t slot, int64_t due) {
  Entry e{due, order_++, slot, slots_[slot].generation, time_.frameCount()};
  // Entries made during a drain are held back until it ends, so a callback that schedules work
  // already due cannot keep the loop going forever.
  if (draining_) {
    deferred_.emplace_back(&heap, e);
  } else {
    heap.push(e);
  }
}

bool Scheduler::current(const Entry& e) const {
  const Slot& s = slots_[e.slot];
  return s.live && s.generation == e.generation && !s.stopRequested;
}

void Scheduler::callLater(Component& owner, const std::string& op, double delay) {
  uint32_t id = allocate(Kind::Call, &owner, op);
  if (delay <= 0) {
    zeroDelay_.emplace_back(id, slots_[id].generation);
    return;
  }
  push(scaled_, id, time_.nowTicks() + Time::toTicks(delay));
}

void Scheduler::callRepeating(Component& owner, const std::string& op, double delay, double rate) {
  if (rate <= 0) {
    log_.line("Repeating call '" + op + "' on " + owner.typeName() + " refused: its rate must be above 0");
    return;
  }
  uint32_t id = allocate(Kind::Call, &owner, op);
  // rateTicks of 0 means a one-shot call, so a tiny rate that rounds to 0 is raised to one tick.
  slots_[id].rateTicks = std::max<int64_t>(1, Time::toTicks(rate));
  push(scaled_, id, time_.nowTicks() + Time::toTicks(std::max(0.0, delay)));
}

template <class Pred>
void Scheduler::releaseOwned(Component& owner, Pred pred) {
  auto owned = CoreAccess::scheduled(owner);  // release() may not touch the list, but pred-matching does not mutate it
  for (auto [id, gen] : owned) {
    Slot& s = slots_[id];
    if (s.live && s.generation == gen && pred(s)) release(id);
  }
  // A running sequence was only marked, so its pair stays until the slot is really released.
  std::erase_if(CoreAccess::scheduled(owner),
                [this](auto p) { return slots_[p.first].generation != p.second || !slots_[p.first].live; });
}

void Scheduler::cancelCalls(Component& owner) {
  releaseOwned(owner, [](const Slot& s) { return s.kind == Kind::Call; });
}

void Scheduler::cancelCalls(Component& owner, const std::string& op) {
  releaseOwned(owner, [&](const Slot& s) { return s.kind == Kind::Call && s.name == op; });
}

// A one-shot call is released before it is invoked, so from inside its own operation it no longer
// counts as pending; a repeating one does.
bool Scheduler::isCallPending(const Component& owner, const std::string& op) const {
  for (auto [id, gen] : CoreAccess::scheduled(owner)) {
    const Slot& s = slots_[id];
    if (s.live && s.generation == gen && s.kind == Kind::Call && s.name == op) return true;
  }
  return false;
}

void Scheduler::destroyLater(GameObject& target, double delay) {
  uint32_t id = allocate(Kind::Destroy, nullptr, {});
  slots_[id].target = &target;
  push(scaled_, id, time_.nowTicks() + Time::toTicks(std::max(0.0, delay)));
}

// Runs the body at once, up to its first wait or its end, before returning.
SequenceHandle Scheduler::start(Component& owner, Sequence sequence, const std::string& name, bool byName) {
  if (!sequence) return {};
  uint32_t id = allocate(Kind::Sequence, &owner, name);
  Slot& s = slots_[id];
  s.byName = byName;
  s.coroutine = sequence.release();
  s.coroutine.promise().scheduler = this;
  s.coroutine.promise().slot = id;
  // Made before resume(): a body that finishes at once releases the slot and changes its
  // generation, and the returned handle must then read as not running.
  SequenceHandle handle{id, s.generation};
  resume(id);
  return handle;
}

void Scheduler::stop(SequenceHandle h) {
  if (isRunning(h)) release(h.slot);
}

void Scheduler::stopByName(Component& owner, const std::string& name) {
  releaseOwned(owner, [&](const Slot& s) { return s.kind == Kind::Sequence && s.byName && s.name == name; });
}

void Scheduler::stopSequences(Component& owner) {
  releaseOwned(owner, [](const Slot& s) { return s.kind == Kind::Sequence; });
}

bool Scheduler::isRunning(SequenceHandle h) const {
  if (!h || h.slot >= slots_.size()) return false;
  const Slot& s = slots_[h.slot];
  return s.live && s.generation == h.generation && s.kind == Kind::Sequence && !s.stopRequested;
}

void Scheduler::dropOwner(Component& owner) {
  releaseOwned(owner, [](const Slot&) { return true; });
}

// A sequence that was told to stop still queues an entry here; the release that follows makes it
// stale. Negative waits count as 0.
void Scheduler::suspend(uint32_t slot, WaitKind kind, double seconds) {
  switch (kind) {
    case WaitKind::Frame:
      frameWaitsNext_.push_back({time_.nowTicks(), order_++, slot, slots_[slot].generation, time_.frameCount()});
      break;
    case WaitKind::Scaled: push(scaled_, slot, time_.nowTicks() + Time::toTicks(std::max(0.0, seconds))); break;
    case WaitKind::Unscaled:
      push(unscaled_, slot, time_.unscaledTicks() + Time::toTicks(std::max(0.0, seconds)));
      break;
  }
}

void Scheduler::resume(uint32_t id) {
  Slot& s = slots_[id];
  s.running = true;
  Sequence::Handle co = s.coroutine;
  co.resume();
  slots_[id].running = false;  // the slot vector may have grown while the body ran
  // The running flag must be down by now, or release() would only mark the slot again.
  finishIfDone(id);
}

void Scheduler::finishIfDone(uint32_t id) {
  Slot& s = slots_[id];
  bool done = s.coroutine.done();
  if (done && s.coroutine.promise().error) {
    std::string what = "unknown error";
    try {
      // Rethrown just to read its message; anything not derived from std::exception is logged as
      // "unknown error".
      std::rethrow_exception(s.coroutine.promise().error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {}
    log_.error("Sequence '" + s.name + "' stopped by an error: " + what);
  }
  if (done || s.stopRequested) {
    s.stopRequested = false;
    release(id);
  }
}

void Scheduler::fire(const Entry& e) {
  Slot& s = slots_[e.slot];
  switch (s.kind) {
    case Kind::Sequence: resume(e.slot); break;
    case Kind::Call: {
      // Copied out because release() clears the owner and the invoked operation may reallocate
      // slots_.
      Component* owner = s.owner;
      std::string op = s.name;
      // The next time counts from the due time, not from now, so a late frame causes no drift: due
      // at 100 with rate 30 gives 130 even if fired at 110. Queuing before the invocation lets the
      // operation cancel its own repetition.
      if (s.rateTicks > 0) {
        push(scaled_, e.slot, e.due + s.rateTicks);
      } else {
        release(e.slot);
      }
      invoke_(*owner, op);
      break;
    }
    case Kind::Destroy: {
      // Read before release() clears it; null means there is nothing left to destroy.
      GameObject* target = s.target.get();
      release(e.slot);
      if (target) destroy_(*target);
      break;
    }
  }
}

void Scheduler::drainOne(Heap& heap) {
  Entry e = heap.top();
  heap.pop();
  if (!current(e)) return;
  if (slots_[e.slot].kind == Kind::Sequence && e.madeInFrame >= time_.frameCount()) {
    deferred_.emplace_back(&heap, e);  // never resume in the frame that waited
    return;
  }
  fire(e);
}

void Scheduler::drain(Heap& heap, int64_t now) {
  while (!heap.empty() && heap.top().due <= now) drainOne(heap);
}

// Merges frame waits with the scaled heap so both run in time order: timed entries due at 90 and
// 110 and a frame wait made at 100 run as 90, 100, 110.
void Scheduler::drainWithFrameWaits(int64_t now) {
  frameWaits_.swap(frameWaitsNext_);  // waits made from here on resume next frame
  // Waits made earlier in this frame (physics steps) are the newest; they stay for the next frame.
  auto firstOfThisFrame = std::find_if(frameWaits_.begin(), frameWaits_.end(),
                                       [&](const Entry& e) { return e.madeInFrame >= time_.frameCount(); });
  std::vector<Entry> carry(firstOfThisFrame, frameWaits_.end());
  frameWaits_.erase(firstOfThisFrame, frameWaits_.end());
  size_t next = 0;
  for (;;) {
    bool heapDue = !scaled_.empty() && scaled_.top().due <= now;
    bool frameDue = next < frameWaits_.size();
    if (!heapDue && !frameDue) break;
    if (frameDue && (!heapDue || scaled_.top() > frameWaits_[next])) {
      Entry e = frameWaits_[next++];
      if (current(e)) fire(e);
      continue;
    }
    drainOne(scaled_);
  }
  frameWaits_.clear();
  // Carried waits are older than those made during this drain, so they go in front to keep the
  // order in which they were made.
  if (!carry.empty()) frameWaitsNext_.insert(frameWaitsNext_.begin(), carry.begin(), carry.end());
}

void Scheduler::runAfterUpdate() {
  draining_ = true;
  drainWithFrameWaits(time_.gameTicks());
  drain(unscaled_, time_.unscaledTicks());
  draining_ = false;
  // Each entry returns to the heap it was meant for and is first considered in the next drain.
  for (auto& [heap, e] : deferred_) heap->push(e);
  deferred_.clear();
}

void Scheduler::runAfterLate() {
  // While the time scale is 0 the zero-delay calls stay queued.
  if (time_.appliedScale() == 0 || zeroDelay_.empty()) return;
  // The list is emptied first, so a zero-delay call made by one of these calls waits for the next
  // run instead of extending this loop.
  auto due = std::exchange(zeroDelay_, {});
  for (auto [id, gen] : due) {
    Entry e{time_.gameTicks(), order_++, id, gen, time_.frameCount()};
    if (current(e)) fire(e);
  }
}

}  // namespace eng
