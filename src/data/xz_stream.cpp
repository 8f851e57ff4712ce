/*
 * Runs liblzma over packed text held in memory, collecting the output in pieces of 64 KiB and
 * turning the decoder's last code into either the text or a reason.
 */
#include "data/xz_stream.h"

#include <lzma.h>

#include <array>
#include <cstdint>

namespace radikon {

std::optional<std::string> DecompressXz(std::string_view packed, std::string* reason) {
  lzma_stream stream = LZMA_STREAM_INIT;
  // UINT64_MAX means no memory limit, and without flags decoding stops at the end of the first
  // stream.
  if (lzma_stream_decoder(&stream, UINT64_MAX, 0) != LZMA_OK) {
    *reason = "the xz decoder could not start";
    return std::nullopt;
  }
  std::string out;
  std::array<std::uint8_t, 1 << 16> buffer;
  stream.next_in = reinterpret_cast<const std::uint8_t*>(packed.data());
  stream.avail_in = packed.size();
  lzma_ret ret = LZMA_OK;
  while (ret == LZMA_OK) {
    stream.next_out = buffer.data();
    stream.avail_out = buffer.size();
    // All input is given at once: LZMA_FINISH lets the decoder tell a truncated stream.
    ret = lzma_code(&stream, LZMA_FINISH);
    // Appended before the code is looked at, because the call that ends the stream may also have
    // written its last bytes.
    out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
  }
  // Frees the decoder's memory for success and failure alike, ahead of both returns.
  lzma_end(&stream);
  if (ret == LZMA_STREAM_END) return out;
  switch (ret) {
    case LZMA_FORMAT_ERROR:
      *reason = "not an xz stream";
      break;
    case LZMA_DATA_ERROR:
      *reason = "the xz stream is damaged";
      break;
    // The output buffer is emptied before each call, so a lack of progress means that the input
    // ran out.
    case LZMA_BUF_ERROR:
      *reason = "the xz stream is cut short";
      break;
    case LZMA_MEM_ERROR:
      *reason = "out of memory unpacking the xz stream";
      break;
    default:
      *reason = "the xz stream could not be unpacked (liblzma code " + std::to_string(ret) + ")";
  }
  return std::nullopt;
}

}  // namespace radikon
