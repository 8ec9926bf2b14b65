#pragma once
// The colours of each of the nine sharks, in shark order: what SetSharkTexture dresses the shark model
// in during play, what the shop's stand shows and what the new-shark offer pictures. Each shark's build
// and markings are its own model file (tools/modelgen); these are the colours laid over them.
#include <array>

namespace levelgen {

struct SharkLook {
  const char* skin;
  const char* belly;
  const char* fins;
};

inline constexpr std::array<SharkLook, 9> kSharkLooks{{
    {"#6f8796", "#e8eef0", "#566d7b"},  // 1 reef grey
    {"#2f6fb0", "#dfe8ee", "#1f4a7a"},  // 2 azure
    {"#9a7b50", "#efe3cf", "#6d5539"},  // 3 tiger tan
    {"#3c3f48", "#d9d9df", "#2c2c33"},  // 4 charcoal
    {"#2f8f6f", "#d9f0e8", "#205a4e"},  // 5 emerald
    {"#b03434", "#f2dede", "#641f1f"},  // 6 crimson
    {"#d9aa2a", "#fff4cc", "#8d7014"},  // 7 gold
    {"#6a3fa0", "#ece0f6", "#45246e"},  // 8 violet
    {"#141a26", "#30c8d8", "#0b0f18"},  // 9 abyss black with a glowing cyan belly
}};

// The `myMat` list of SetSharkTexture, as a JSON array of materials.
template <class Json>
Json sharkMaterials() {
  Json list = Json::array();
  for (const SharkLook& look : kSharkLooks)
    list.push_back({{"skin", look.skin}, {"belly", look.belly}, {"fins", look.fins}});
  return list;
}

}  // namespace levelgen
