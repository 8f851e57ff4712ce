# Compresses one file as Debian wants its man pages and changelog: gzip -9n, so that the header
# holds neither the file's name nor its time and the same input always gives the same bytes.
# Run as a script:
#   cmake -DGZIP=/usr/bin/gzip -DINPUT=FILE -DOUTPUT=FILE.gz -P GzipFile.cmake
foreach(var GZIP INPUT OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "GzipFile.cmake needs -D${var}=...")
  endif()
endforeach()

# Written beside the target first, so that a failed run never leaves a half-written OUTPUT that
# the next build would take as up to date.
execute_process(COMMAND "${GZIP}" -9n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}.part"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "gzip -9n ${INPUT} failed: ${status}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
