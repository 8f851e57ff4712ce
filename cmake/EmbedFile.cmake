# Writes a C++ source whose function returns the bytes of a file, so that a program carries the
# file and reads nothing from the source tree when it runs. Run as a script:
#   cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DFUNCTION=qualified::Name -DHEADER=include/path.h -P EmbedFile.cmake
# The bytes go in as a char array (numbers, not a string literal): exact for any byte, and free of
# the length limit that -Wpedantic puts on string literals.
foreach(var INPUT OUTPUT FUNCTION HEADER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EmbedFile.cmake needs -D${var}=...")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
# Twenty bytes a line keeps the generated file readable in an editor.
string(REPEAT "'[^']*'," 20 twenty)
string(REGEX REPLACE "(${twenty})" "\\1\n      " bytes "${bytes}")

string(REGEX REPLACE "::[^:]*$" "" namespace "${FUNCTION}")
string(REGEX REPLACE "^.*::" "" name "${FUNCTION}")
get_filename_component(input_name "${INPUT}" NAME)

file(WRITE "${OUTPUT}.tmp"
"// Made by cmake/EmbedFile.cmake from ${input_name}; do not edit.
#include \"${HEADER}\"

namespace ${namespace} {

std::string_view ${name}() {
  static constexpr char kBytes[${size} + 1] = {
      ${bytes}'\\0'};
  return {kBytes, ${size}};
}

}  // namespace ${namespace}
")
configure_file("${OUTPUT}.tmp" "${OUTPUT}" COPYONLY)
file(REMOVE "${OUTPUT}.tmp")
