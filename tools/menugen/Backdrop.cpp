/*
 * Builds the two root objects shared by the menu scenes: Sound, with its audio components, and
 * Backdrop, with the camera, the light and the sea. Both are returned as plain JSON for the scene
 * to place among its objects.
 */
#include "Backdrop.h"

#include "Ui.h"

namespace menugen {

// Two AudioSources are used: one on Sound itself with no clip set, and one on its Music child that
// loops at volume 0.6. The manager lists them in that order by absolute path, so Sound has to be a
// root object and keep its name.
json soundManager() {
  json source = {{"type", "AudioSource"}};
  json music =
      object("Music", {{{"type", "AudioSource"}, {"fields", {{"clip", "bgMusic"}, {"loop", true}, {"volume", 0.6}}}}});
  json manager = {{"type", "AudioManager"},
                  {"fields",
                   {{"adSource", {"/Sound", "/Sound/Music"}},
                    {"ButtonClick", "ButtonClick"},
                    {"ButtonClick1", "ButtonClick1"},
                    {"splashSound", "splashSound"},
                    {"textSound", "textSound"}}}};
  return object("Sound", {source, manager}, {music});
}

json seaBackdrop() {
  json camera = object(
      "MenuCamera",
      {{{"type", "Camera"},
        {"fields", {{"fieldOfView", 55}, {"clearMode", "color"}, {"clearColor", "#0a4f7a"}, {"farClip", 500}}}}});
  camera["position"] = {0, 2, -10};
  camera["rotation"] = {8, 0, 0};
  json light = object("Sun", {{{"type", "Light"}, {"fields", {{"color", "#dff4ff"}, {"intensity", 1.1}}}}});
  light["rotation"] = {35, 15, 0};  // over the viewer's shoulder, so models face the light
  // The surface plane at height 6 is turned over about x so that it faces down to the camera at
  // height 2; the bed at -4 needs no turn.
  json children = {camera,
                   light,
                   mesh("Surface", "plane", "#3fa9d6", {0, 6, 20}, {40, 1, 40}, {180, 0, 0}),
                   mesh("SeaBed", "plane", "#c9b27c", {0, -4, 20}, {40, 1, 40}),
                   mesh("RockLeft", "sphere", "#5b5f66", {-9, -3.5, 14}, {4, 2.5, 3}),
                   mesh("RockRight", "sphere", "#4d5258", {10, -3.2, 18}, {5, 3, 4}),
                   mesh("WeedA", "capsule", "#2f8f4e", {-6, -2.5, 12}, {0.4, 2, 0.4}),
                   mesh("WeedB", "capsule", "#2f8f4e", {7, -2.2, 13}, {0.4, 2.4, 0.4})};
  // A menu waits on its player: a still sea lets an idle menu skip drawing frames that look the same.
  return object("Backdrop", {{{"type", "StillSea"}}}, children);
}

}  // namespace menugen
