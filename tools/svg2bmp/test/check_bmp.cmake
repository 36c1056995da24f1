# Renders test/stripes.svg (5x2: a red top row whose last pixel is left
# transparent, a blue bottom row) and checks the BMP byte for byte:
# 24-bit header, bottom-up BGR rows padded to four bytes, transparency
# turned into black, the size argument honoured, bad input refused; and the
# --2x PNG beside it at exactly twice the BMP's width and height.
# Run with -DSVG2BMP=<tool> -DSRC=<test dir> -DWORK=<scratch dir>.

cmake_minimum_required(VERSION 3.20)

file(MAKE_DIRECTORY "${WORK}")

function(le32_at hex offset out)
    math(EXPR p "${offset} * 2")
    string(SUBSTRING "${hex}" ${p} 8 b)
    string(SUBSTRING "${b}" 6 2 b3)
    string(SUBSTRING "${b}" 4 2 b2)
    string(SUBSTRING "${b}" 2 2 b1)
    string(SUBSTRING "${b}" 0 2 b0)
    math(EXPR v "0x${b3}${b2}${b1}${b0}")
    set(${out} ${v} PARENT_SCOPE)
endfunction()

# name | size argument | width | height | expected pixel bytes (hex, "" = skip)
set(cases
    "native||5|2|ff0000ff0000ff0000ff0000ff0000000000ff0000ff0000ff0000ff00000000"
    "scaled|10x4|10|4|")

foreach(case IN LISTS cases)
    string(REPLACE "|" ";" f "${case}")
    list(GET f 0 name)
    list(GET f 1 size)
    list(GET f 2 w)
    list(GET f 3 h)
    list(LENGTH f n)
    set(pixels "")
    if(n GREATER 4)
        list(GET f 4 pixels)
    endif()

    set(bmp "${WORK}/${name}.bmp")
    file(REMOVE "${bmp}")
    execute_process(COMMAND "${SVG2BMP}" "${SRC}/stripes.svg" "${bmp}" ${size} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${name}: svg2bmp failed with ${rc}")
    endif()
    file(READ "${bmp}" hex HEX)

    string(SUBSTRING "${hex}" 0 4 magic)
    math(EXPR row "(${w} * 3 + 3) / 4 * 4")
    math(EXPR want_size "54 + ${row} * ${h}")
    le32_at("${hex}" 2 file_size)
    le32_at("${hex}" 10 data_at)
    le32_at("${hex}" 18 got_w)
    le32_at("${hex}" 22 got_h)
    string(SUBSTRING "${hex}" 56 4 bpp)
    string(SUBSTRING "${hex}" 60 8 compression)
    string(LENGTH "${hex}" hex_len)
    math(EXPR real_size "${hex_len} / 2")

    foreach(check
            "magic|424d|${magic}"
            "file size field|${want_size}|${file_size}"
            "real file size|${want_size}|${real_size}"
            "pixel offset|54|${data_at}"
            "width|${w}|${got_w}"
            "height|${h}|${got_h}"
            "bit count|1800|${bpp}"
            "compression|00000000|${compression}")
        string(REPLACE "|" ";" c "${check}")
        list(GET c 0 what)
        list(GET c 1 want)
        list(GET c 2 got)
        if(NOT want STREQUAL got)
            message(FATAL_ERROR "${name}: ${what} is ${got}, expected ${want}")
        endif()
    endforeach()

    if(pixels)
        string(SUBSTRING "${hex}" 108 -1 got_pixels)
        if(NOT got_pixels STREQUAL pixels)
            message(FATAL_ERROR "${name}: pixels ${got_pixels}, expected ${pixels}")
        endif()
    endif()
endforeach()

# The @2x PNG: a PNG whose header gives twice the BMP's width and height.
foreach(case "native||10|4" "scaled|10x4|20|8")
    string(REPLACE "|" ";" f "${case}")
    list(GET f 0 name)
    list(GET f 1 size)
    list(GET f 2 w)
    list(GET f 3 h)
    set(png "${WORK}/${name}@2x.png")
    file(REMOVE "${png}")
    execute_process(COMMAND "${SVG2BMP}" "${SRC}/stripes.svg" "${WORK}/${name}.bmp" ${size}
                            --2x "${png}"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${name} --2x: svg2bmp failed with ${rc}")
    endif()
    file(READ "${png}" hex HEX LIMIT 24)
    string(SUBSTRING "${hex}" 0 16 magic)
    string(SUBSTRING "${hex}" 32 8 got_w)
    string(SUBSTRING "${hex}" 40 8 got_h)
    math(EXPR got_w "0x${got_w}")
    math(EXPR got_h "0x${got_h}")
    if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT got_w EQUAL w OR NOT got_h EQUAL h)
        message(FATAL_ERROR "${name} --2x: ${magic} ${got_w}x${got_h}, expected a PNG ${w}x${h}")
    endif()
endforeach()

# Unreadable input and a malformed size must fail without writing a picture.
foreach(bad "${WORK}/missing.svg|" "${SRC}/stripes.svg|12by4")
    string(REPLACE "|" ";" f "${bad}")
    list(GET f 0 in)
    list(GET f 1 size)
    file(REMOVE "${WORK}/bad.bmp")
    execute_process(COMMAND "${SVG2BMP}" "${in}" "${WORK}/bad.bmp" ${size}
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(rc EQUAL 0 OR EXISTS "${WORK}/bad.bmp")
        message(FATAL_ERROR "svg2bmp accepted bad input '${in}' '${size}'")
    endif()
endforeach()
