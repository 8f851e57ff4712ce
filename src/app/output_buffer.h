#pragma once

#include <ostream>
#include <streambuf>
#include <vector>

namespace radikon {

// An output stream that hands its text on to `out` in pieces of 64 KiB: many small writes
// (a table per intake) become few large ones, whatever buffer `out` has of its own. Flushed
// when it goes, and by flush().
class OutputBuffer final : private std::streambuf, public std::ostream {
 public:
  explicit OutputBuffer(std::ostream& out) : std::ostream(this), out_(out), room_(1 << 16) {
    setp(room_.data(), room_.data() + room_.size());
  }
  ~OutputBuffer() override { sync(); }
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

 private:
  using Traits = std::streambuf::traits_type;

  std::streambuf::int_type overflow(std::streambuf::int_type c) override {
    if (sync() != 0) return Traits::eof();
    if (!Traits::eq_int_type(c, Traits::eof())) {
      *pptr() = Traits::to_char_type(c);
      pbump(1);
    }
    return Traits::not_eof(c);
  }

  int sync() override {
    const std::streamsize held = pptr() - pbase();
    if (held > 0) out_.write(pbase(), held);
    setp(room_.data(), room_.data() + room_.size());
    out_.flush();
    return out_ ? 0 : -1;
  }

  std::ostream& out_;
  std::vector<char> room_;
};

}  // namespace radikon
