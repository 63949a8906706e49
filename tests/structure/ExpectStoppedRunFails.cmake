# Runs a test program that stops early on purpose and passes only when that run fails, at once: a run that ends
# with success, or that hangs (a debugger waiting on a crash), fails this test. A crash counts as a failed run
# here, whether the system reports it as a signal or as a status.
# Usage: cmake -DPROGRAM=... [-DEMULATOR=a;b;c] -DFILTER=... -P ExpectStoppedRunFails.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_also_run_disabled_tests --gtest_filter=${FILTER}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
message("${output}")
if(status STREQUAL "0")
    message(FATAL_ERROR "the run stopped early but reported success")
endif()
if(status MATCHES "timeout")
    message(FATAL_ERROR "the run did not end within a minute: ${status}")
endif()
message("the run failed as it should: ${status}")
