# Runs a short balance simulation and checks that it ends well and prints its whole table.
execute_process(COMMAND "${BALANCE}" --base "${BASE}" --games 20 --seed 1
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "n_petl-balance exited with ${result}\n${output}${errors}")
endif()
foreach(expected "\\| stage \\| reached \\|" "\n\\| 0 \\| 20 \\| " "\n\\| 9 \\| [0-9]+ \\| "
                 "cleared stages 0-9: [0-9.]+ %" "games per minute")
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "the output lacks '${expected}':\n${output}")
  endif()
endforeach()
