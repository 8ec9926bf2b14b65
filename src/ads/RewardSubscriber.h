#pragma once

// One subscriber of a reward notification: an operation of a target object, taking no arguments. Two
// subscribers are equal when they name the same operation of the same object, so that unsubscribing a
// handler built again from the same object and operation finds the subscribed one.
class RewardSubscriber {
 public:
  template <auto Op, class T>
  static RewardSubscriber of(T& target) {
    return RewardSubscriber(&target, &invoke<T, Op>);
  }

  void operator()() const { call_(target_); }
  friend bool operator==(const RewardSubscriber&, const RewardSubscriber&) = default;

 private:
  using Call = void (*)(void*);
  RewardSubscriber(void* target, Call call) : target_(target), call_(call) {}

  // One function per class and operation: its address identifies the operation.
  template <class T, auto Op>
  static void invoke(void* target) {
    (static_cast<T*>(target)->*Op)();
  }

  void* target_;
  Call call_;
};
