/*
 * Draws the ads from the state passed in, back to front, and keeps nothing between calls but the
 * canvas reference. Places come from AdOverlayLayout; text and line sizes scale with the banner's
 * own height, or with the window's height for a full-screen ad. What is drawn later covers what
 * came before, so the order of calls matters.
 */
#include "engine/ads/AdOverlayPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdOverlayLayout.h"

namespace eng {

namespace {

const Color kInk{0.08f, 0.11f, 0.15f, 1};
const Color kBadge{1.0f, 0.80f, 0.20f, 1};

// Interstitials and banners share the default colour.
Color panelColor(AdFormat f) {
  switch (f) {
    case AdFormat::AppOpen: return {0.10f, 0.55f, 0.62f, 1};
    case AdFormat::Rewarded:
    case AdFormat::RewardedInterstitial: return {0.30f, 0.28f, 0.72f, 1};
    default: return {0.93f, 0.47f, 0.30f, 1};
  }
}

const char* title(AdFormat f) {
  switch (f) {
    case AdFormat::AppOpen: return "App-open ad";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::RewardedInterstitial: return "Rewarded interstitial";
    case AdFormat::Interstitial: return "Interstitial ad";
    case AdFormat::Banner: return "Banner";
  }
  return "Ad";
}

// Rounds up, so 0.2 seconds left reads "1 s" and "0 s" appears once the time is used up. Negative
// times count as 0.
std::string seconds(double s) { return std::to_string(int(std::ceil(std::max(s, 0.0)))) + " s"; }

}  // namespace

void AdOverlayPainter::paint(const std::vector<BannerState>& banners, const std::optional<FullScreenState>& full,
                             Vec2 screen) {
  for (const BannerState& b : banners)
    if (b.onScreen()) banner(b, screen);
  // Drawn last, so that its backdrop covers the banners.
  if (full) fullScreen(*full, screen);
}

void AdOverlayPainter::label(const std::string& text, float px, const ScreenRect& box, TextAlignment align,
                             const Color& c) {
  // Text under 4 pixels high is left out.
  if (px >= 4) out_.text(text, px, box, align, c);
}

void AdOverlayPainter::banner(const BannerState& b, Vec2 screen) {
  ScreenRect r = AdOverlayLayout{screen}.banner(b);
  // A banner 100 pixels high gives 2; the floor of 1 keeps the text from shrinking on banners
  // under 50 pixels.
  float k = std::max(1.0f, r.height / 50.0f);
  out_.rect(r, {0.97f, 0.97f, 0.95f, 1});
  out_.frame(r, std::max(2.0f, k * 1.5f), kInk);
  ScreenRect badge{r.x + 4 * k, r.y + 4 * k, 22 * k, 14 * k};
  out_.rect(badge, kBadge);
  label("Ad", 10 * k, badge, TextAlignment::Center, kInk);
  // This line sits at the bottom of the upper 62% and the unit id starts at 64%, so the two boxes
  // do not overlap.
  label("Sandbox banner " + std::to_string(b.size.width) + "x" + std::to_string(b.size.height), 15 * k,
        {r.x, r.y, r.width, r.height * 0.62f}, TextAlignment::Bottom, kInk);
  label(b.unitId, 9 * k, {r.x, r.y + r.height * 0.64f, r.width, r.height * 0.3f}, TextAlignment::Top,
        {0.35f, 0.38f, 0.42f, 1});
}

void AdOverlayPainter::fullScreen(const FullScreenState& f, Vec2 screen) {
  AdOverlayLayout layout{screen};
  // There is no floor here, unlike for banners: in a window under 160 pixels high the 18-unit
  // labels fall below 4 pixels and label() drops them.
  float k = screen.y / 720.0f;
  out_.rect({0, 0, screen.x, screen.y}, {0.02f, 0.05f, 0.08f, 0.9f});
  ScreenRect p = layout.fullScreenPanel();
  Color base = panelColor(f.format);
  out_.rect(p, base);
  out_.rect({p.x, p.y, p.width, p.height * 0.45f}, {base.r * 1.1f, base.g * 1.1f, base.b * 1.1f, 0.35f});
  out_.frame(p, 3 * k, {1, 1, 1, 0.85f});
  ScreenRect badge{p.x + 18 * k, p.y + 18 * k, 46 * k, 28 * k};
  out_.rect(badge, kBadge);
  label("Ad", 18 * k, badge, TextAlignment::Center, kInk);
  const Color white{1, 1, 1, 1};
  label(title(f.format), 54 * k, {p.x, p.y + p.height * 0.12f, p.width, 70 * k}, TextAlignment::Center, white);
  label("Sandbox ads network - " + f.unitId, 18 * k, {p.x, p.y + p.height * 0.12f + 72 * k, p.width, 30 * k},
        TextAlignment::Center, {1, 1, 1, 0.8f});
  if (f.rewardedFormat) {
    // The "video": a screen of drifting stripes and a bar that fills as the countdown runs.
    ScreenRect video{p.x + p.width * 0.2f, p.y + p.height * 0.36f, p.width * 0.6f, p.height * 0.38f};
    out_.rect(video, {0.05f, 0.06f, 0.12f, 1});
    // The slanted stripes reach past the video's edges, so they are clipped to it. The clip must
    // be lifted after the loop, or the bar and the close button would be cut off too.
    out_.clip(video);
    float band = video.width / 6;
    // The stripes move one band a second and repeat every two bands, so wrapping at two bands
    // shows no jump. At 3 seconds the shift is one band.
    float shift = std::fmod(float(f.secondsShown) * band, 2 * band);
    // Starting two bands to the left keeps the left edge filled as the shift grows.
    for (float x = video.x - 2 * band + shift; x < video.x + video.width; x += 2 * band)
      out_.fan({{x, video.y + video.height},
                {x + band, video.y + video.height},
                {x + band * 1.6f, video.y},
                {x + band * 0.6f, video.y}},
               {1, 1, 1, 0.08f});
    out_.clip(std::nullopt);
    label(f.rewardEarned ? "Reward earned" : "Reward in " + seconds(f.countdownRemaining), 34 * k, video,
          TextAlignment::Center, white);
    ScreenRect bar = layout.progressBar();
    double total = f.secondsShown + f.countdownRemaining;
    // With 5 seconds shown and 15 remaining the bar is a quarter full. An earned reward fills it,
    // and so does a total of 0, which also avoids dividing by zero.
    float done = f.rewardEarned || total <= 0 ? 1.0f : float(f.secondsShown / total);
    out_.rect(bar, {0, 0, 0, 0.35f});
    out_.rect({bar.x, bar.y, bar.width * std::clamp(done, 0.0f, 1.0f), bar.height}, kBadge);
  } else {
    label("Tap to visit the advertiser", 26 * k, {p.x, p.y + p.height * 0.5f, p.width, 40 * k}, TextAlignment::Center,
          {1, 1, 1, 0.9f});
  }
  ScreenRect close = layout.closeButton();
  if (f.closeAllowed) {
    out_.rect(close, {1, 1, 1, 0.95f});
    out_.frame(close, 2 * k, kInk);
    label("\xC3\x97", close.height * 0.8f, close, TextAlignment::Center, kInk);  // the multiplication sign
  } else {
    // The box is three buttons wide and ends at the button's right edge, so the text stands where
    // the button will appear.
    label("Close in " + seconds(f.closeAllowedIn), 18 * k,
          {close.x - close.width * 2, close.y, close.width * 3, close.height}, TextAlignment::Right, {1, 1, 1, 0.85f});
  }
}

}  // namespace eng
