# Runs a short balance simulation of every policy and checks that it ends well, prints each
# policy's whole table with the Another row (played by someone), plots all three, and leaves
# none of the saves it resumed the Another stage from in the temporary folder.
get_filename_component(temp "${SVG}.tmp" ABSOLUTE)
file(REMOVE_RECURSE "${temp}")
file(MAKE_DIRECTORY "${temp}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${temp}"
                        "${BALANCE}" --base "${BASE}" --games 20 --seed 1
                        --policy careful,human,naive --svg "${SVG}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "n_petl-balance exited with ${result}\n${output}${errors}")
endif()
foreach(policy careful human naive)
  string(REGEX MATCH "policy ${policy}, 20 games[^\n]*\n.*cleared stages 0-9: [0-9.]+ %[^\n]*\n.*games per minute"
         table "${output}")
  if(NOT table)
    message(FATAL_ERROR "no whole table for the ${policy} policy:\n${output}")
  endif()
endforeach()
foreach(expected "\\| stage \\| enemy levels \\(boss\\) \\| reached \\|"
                 "\n\\| 0 \\| [0-9]+–[0-9]+ \\([0-9]+\\) \\| 20 \\| "
                 "\n\\| 9 \\| [0-9]+–[0-9]+ \\([0-9]+\\) \\| [0-9]+ \\| "
                 "\n\\| 10 Another \\| [0-9]+–[0-9]+ \\([0-9]+\\) \\| [1-9][0-9]* \\| ")
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "the output lacks '${expected}':\n${output}")
  endif()
endforeach()
file(READ "${SVG}" svg)
foreach(expected "^<svg " "careful \\(20 games\\)" "human \\(20 games\\)" "naive \\(20 games\\)"
                 "</svg>\n$")
  if(NOT svg MATCHES "${expected}")
    message(FATAL_ERROR "the plot lacks '${expected}':\n${svg}")
  endif()
endforeach()
file(GLOB leftovers "${temp}/*")
if(leftovers)
  message(FATAL_ERROR "left behind in the temporary folder: ${leftovers}")
endif()
