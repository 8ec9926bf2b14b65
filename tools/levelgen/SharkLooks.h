#pragma once
// The look of each of the nine sharks, in shark order: what SetSharkTexture dresses the shark model in
// (in play and on the shop's stand) and what the new-shark offer pictures. A richer model reuses the
// same entries: skin, belly and fin colours, and one marking pattern of the model in its own colour.
#include <array>

namespace levelgen {

struct SharkLook {
  const char* skin;
  const char* belly;
  const char* fins;
  const char* markings;
  const char* pattern;  // a marking group of prefabs/shark_model.json, "" for none
};

inline constexpr std::array<SharkLook, 9> kSharkLooks{{
    {"#6f8796", "#e8eef0", "#566d7b", "#6f8796", ""},          // 1 reef grey, plain
    {"#9a7b50", "#efe3cf", "#6d5539", "#2a1d10", "Stripes"},   // 2 tiger: tan with dark bars
    {"#2f6fb0", "#dfe8ee", "#1f4a7a", "#e8f4ff", "Spots"},     // 3 azure with pale spots
    {"#3c3f48", "#d9d9df", "#2c2c33", "#ffffff", "FinTips"},   // 4 charcoal with white fin tips
    {"#2f8f6f", "#d9f0e8", "#205a4e", "#f2d34a", "Band"},      // 5 emerald with gold bands
    {"#b03434", "#f2dede", "#641f1f", "#1a1a1a", "Stripes"},   // 6 crimson with black bars
    {"#d9aa2a", "#fff4cc", "#8d7014", "#5a3a00", "Spots"},     // 7 gold with brown spots
    {"#6a3fa0", "#ece0f6", "#45246e", "#ffd0ff", "Blaze"},     // 8 violet with a pink spine blaze
    {"#141a26", "#30c8d8", "#0b0f18", "#3ff0ff", "Band"},      // 9 abyss black with glowing cyan bands
}};

// The `myMat` list of SetSharkTexture, as a JSON array of materials.
template <class Json>
Json sharkMaterials() {
  Json list = Json::array();
  for (const SharkLook& look : kSharkLooks)
    list.push_back({{"skin", look.skin}, {"belly", look.belly}, {"fins", look.fins}, {"markings", look.markings},
                    {"pattern", look.pattern}});
  return list;
}

}  // namespace levelgen
