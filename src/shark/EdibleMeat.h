#pragma once

// What a shark's jaw reads from a piece of meat it touches. The meat component of the prey subsystem
// implements it, so that the jaw can heal its shark without depending on that subsystem.
class EdibleMeat {
 public:
  virtual int healthPoints() const = 0;

 protected:
  ~EdibleMeat() = default;
};
