# Turns a folder of UTF-8, LF text sources (NAME.txt) into the game's data files (NAME.dat):
# Shift_JIS (code page 932) with CR LF line ends. A character that code page 932 lacks fails
# the build, so a data file can never hold text the game cannot show.
function(n_petl_dat_folder target src_dir out_dir)
  find_program(N_PETL_ICONV iconv REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS ${src_dir}/*.txt)
  list(FILTER sources EXCLUDE REGEX "/CMakeLists\\.txt$")
  set(outputs)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    set(out ${out_dir}/${name}.dat)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND sh -c "sed 's/$/\\r/' '${src}' | '${N_PETL_ICONV}' -f UTF-8 -t CP932 > '${out}.tmp' && mv '${out}.tmp' '${out}'"
      DEPENDS ${src}
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
