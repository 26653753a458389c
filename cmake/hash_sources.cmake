# cmake -DOUTPUT=<header> -DNAME=<constant> -DSOURCES=<files> -P hash_sources.cmake
# Writes a fingerprint of the files' text as a constant, and leaves the header alone while that stays the same.

foreach(source IN LISTS SOURCES)
    file(SHA256 ${source} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA256 hash "${hashes}")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "#pragma once\ninline constexpr char ${NAME}[] = \"${hash}\";\n")
