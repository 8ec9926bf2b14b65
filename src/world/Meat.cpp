/*
 * Registers meat by inheriting the description of `Edible`, adding no fields.
 */
#include "world/Meat.h"

void Meat::describe(eng::TypeBuilder<Meat>& b) { b.inherit<Edible>(); }
