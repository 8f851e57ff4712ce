# Builds one probe target of the layer rule in the build tree and checks the outcome:
#   cmake -DBUILD_DIR=... -DTARGET=... -DEXPECT=pass|fail [-DHEADER=...] -P build_probe.cmake
# A probe expected to fail must fail on HEADER not being found, not on anything else.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(EXPECT STREQUAL "pass")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} should build, but:\n${all}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} includes ${HEADER} from a layer below it and was built")
  endif()
  string(REPLACE "." "\\." header_re "${HEADER}")
  if(NOT all MATCHES "${header_re}[\"']?:? (No such file or directory|file not found)"
     AND NOT all MATCHES "'${header_re}' file not found")
    message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${all}")
  endif()
  message(STATUS "refused as it should be: ${HEADER} is not visible from below")
endif()
