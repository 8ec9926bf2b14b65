/*
 * Encodes a WavShape as little-endian bytes: formatChunk makes the header body, putChunk frames a
 * body with its tag and size, and riff wraps the finished chunks. wavBytes joins these steps for
 * the usual two-chunk file, while tests that need odd layouts call them directly. Nothing is
 * validated, so a caller can build files that a decoder has to refuse.
 */
#pragma once
// Builds RIFF/WAVE files in memory for the decoder and the clip library.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace audiotest {

// The defaults describe 16-bit mono PCM at 8000 Hz. data holds sample bytes that are already
// encoded, and must be made to match format and bits by the caller.
struct WavShape {
  std::uint16_t format = 1;  // 1 integer PCM, 3 float
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 8000;
  std::uint16_t bits = 16;
  bool extensible = false;
  std::vector<std::uint8_t> data;
};

// Low byte first, so 0x1234 becomes 34 12. Bits above the lowest 16 are dropped.
inline void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
// Copies exactly four characters, so a shorter tag needs padding, as in "fmt " with its space.
inline void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

inline std::vector<std::uint8_t> formatChunk(const WavShape& s) {
  std::vector<std::uint8_t> body;
  put16(body, s.extensible ? 0xFFFE : s.format);
  put16(body, s.channels);
  put32(body, s.sampleRate);
  // Bytes per second, then bytes per frame: the defaults give 8000 x 1 x 16 / 8 = 16000 and 2.
  put32(body, s.sampleRate * s.channels * s.bits / 8);
  put16(body, s.channels * s.bits / 8);
  put16(body, s.bits);
  if (s.extensible) {
    // Size of the extension after this field: 2 + 4 + 16 = 22 bytes, which brings the body from 18
    // to 40.
    put16(body, 22);
    put16(body, s.bits);
    put32(body, 0);
    put16(body, s.format);  // sub-format identifier, first two bytes
    body.resize(40, 0);
  }
  return body;
}

inline void putChunk(std::vector<std::uint8_t>& out, const char* tag, const std::vector<std::uint8_t>& body) {
  putTag(out, tag);
  put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  // Chunks start on even offsets. The padding byte is not counted in the size field, so a 3-byte
  // body is stored with size 3 and takes 4 bytes.
  if (body.size() % 2) out.push_back(0);
}

inline std::vector<std::uint8_t> riff(const std::vector<std::uint8_t>& chunks) {
  std::vector<std::uint8_t> out;
  putTag(out, "RIFF");
  // The size covers what follows it, hence 4 more for the WAVE tag.
  put32(out, static_cast<std::uint32_t>(chunks.size() + 4));
  putTag(out, "WAVE");
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}

inline std::vector<std::uint8_t> wavBytes(const WavShape& s) {
  std::vector<std::uint8_t> chunks;
  putChunk(chunks, "fmt ", formatChunk(s));
  putChunk(chunks, "data", s.data);
  return riff(chunks);
}

inline std::vector<std::uint8_t> pcm16(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> out;
  for (auto v : samples) put16(out, static_cast<std::uint16_t>(v));
  return out;
}

inline std::vector<std::uint8_t> float32(const std::vector<float>& samples) {
  std::vector<std::uint8_t> out;
  for (float v : samples) {
    std::uint32_t raw;
    // Copies the bit pattern unchanged, so NaN and out-of-range values reach the file as they are.
    std::memcpy(&raw, &v, sizeof raw);
    put32(out, raw);
  }
  return out;
}

}  // namespace audiotest
