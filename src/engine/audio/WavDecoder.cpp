/*
 * Turns the bytes of a RIFF/WAVE file into interleaved float samples. decodeWav() walks the chunk
 * list, has readFormat() validate the format chunk and remembers where the data chunk lies; it
 * converts only after the walk, so the two may come in either order. Each failure fills `why` and
 * returns nullopt. sampleAt() checks nothing itself and relies on what readFormat() let through.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMaxSampleRate = 384000;

std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened before its shift, since a top byte of 128 or more shifted by 24 would not
// fit a signed int.
std::uint32_t u32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool tagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  std::uint32_t sampleRate = 0;
  int bits = 0;
  int blockAlign = 0;
};

std::optional<Format> readFormat(std::span<const std::uint8_t> body, std::string& why) {
  if (body.size() < 16) {
    why = "format chunk too short";
    return std::nullopt;
  }
  Format f;
  f.tag = u16(&body[0]);
  f.channels = u16(&body[2]);
  f.sampleRate = u32(&body[4]);
  f.blockAlign = u16(&body[12]);
  f.bits = u16(&body[14]);
  // An extensible header keeps the real encoding in its sub-format, so the tag is replaced before
  // the checks below and sampleAt() meets only PCM or float.
  if (f.tag == kFormatExtensible) {
    if (body.size() < 40) {
      why = "extensible format chunk too short";
      return std::nullopt;
    }
    f.tag = u16(&body[24]);  // first two bytes of the sub-format identifier
  }
  bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  bool flt = f.tag == kFormatFloat && f.bits == 32;
  if (!pcm && !flt) {
    why = "unsupported sample format " + std::to_string(f.tag) + " with " + std::to_string(f.bits) + " bits";
    return std::nullopt;
  }
  if (f.channels < 1 || f.channels > kMaxChannels) {
    why = "unsupported channel count " + std::to_string(f.channels);
    return std::nullopt;
  }
  if (f.sampleRate == 0 || f.sampleRate > kMaxSampleRate) {
    why = "unsupported sample rate " + std::to_string(f.sampleRate);
    return std::nullopt;
  }
  // Frames are counted by blockAlign but samples are read bits / 8 apart, so the two must agree to
  // keep reads inside the data; 16-bit stereo needs 2 * 16 / 8 = 4. It also rules out a zero
  // divisor.
  if (f.blockAlign != f.channels * f.bits / 8) {
    why = "block size does not match channels and bits";
    return std::nullopt;
  }
  return f;
}

float sampleAt(const std::uint8_t* p, const Format& f) {
  switch (f.bits) {
    // Eight-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 becomes 127/128.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<std::int16_t>(u16(p)) / 32768.0f;
    case 24: {
      std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
      // Extends the sign from bit 23: 0xFFFFFF is 16777215, and subtracting 16777216 gives -1.
      if (v & 0x800000) v -= 0x1000000;
      return static_cast<float>(v) / 8388608.0f;
    }
    default: break;
  }
  if (f.tag == kFormatFloat) {
    float v;
    std::uint32_t raw = u32(p);
    std::memcpy(&v, &raw, sizeof v);
    // clamp would let NaN through, so non-finite samples become silence first.
    return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
  }
  return static_cast<float>(static_cast<std::int32_t>(u32(p)) / 2147483648.0);
}

}  // namespace

std::optional<WavData> decodeWav(std::span<const std::uint8_t> bytes, std::string& why) {
  if (bytes.size() < 12 || !tagIs(&bytes[0], "RIFF") || !tagIs(&bytes[8], "WAVE")) {
    why = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  std::size_t at = 12;
  // `at` must not exceed the file size here, or the unsigned subtraction would wrap. The break at
  // the end of the loop ensures that when an odd last chunk lacks its padding byte.
  while (bytes.size() - at >= 8) {
    const std::uint8_t* head = &bytes[at];
    std::uint32_t size = u32(head + 4);
    at += 8;
    if (size > bytes.size() - at) {
      why = "chunk runs past the end of the file";
      return std::nullopt;
    }
    auto body = bytes.subspan(at, size);
    if (tagIs(head, "fmt ")) {
      format = readFormat(body, why);
      if (!format) return std::nullopt;
    } else if (tagIs(head, "data")) {
      data = body;
      haveData = true;
    }
    at += size + (size & 1u);  // chunks are padded to even sizes
    if (at > bytes.size()) break;
  }
  if (!format) {
    why = "no format chunk";
    return std::nullopt;
  }
  if (!haveData) {
    why = "no data chunk";
    return std::nullopt;
  }
  WavData out;
  out.sampleRate = static_cast<int>(format->sampleRate);
  out.channels = format->channels;
  std::size_t frames = data.size() / static_cast<std::size_t>(format->blockAlign);  // a cut-off last frame is dropped
  std::size_t width = static_cast<std::size_t>(format->bits / 8);
  out.samples.reserve(frames * static_cast<std::size_t>(format->channels));
  for (std::size_t i = 0; i < frames * static_cast<std::size_t>(format->channels); ++i)
    out.samples.push_back(sampleAt(&data[i * width], *format));
  return out;
}

}  // namespace eng
