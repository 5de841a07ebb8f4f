# A Debian library found by pkg-config, as the imported target PkgConfig::<prefix>.
# With PNA_STATIC_RUNTIME it is the library's static archives and those they
# need: each shared library is one more to map and relocate at every start of
# pna, which scripts start again and again (pna --batch). libc, libm and libdl
# stay shared.
function(pna_system_library prefix module)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET GLOBAL ${module})
  if(NOT PNA_STATIC_RUNTIME)
    return()
  endif()
  set(libraries)
  foreach(name IN LISTS ${prefix}_STATIC_LIBRARIES)
    if(name MATCHES "^(c|m|dl)$")
      list(APPEND libraries ${name})
    else()
      find_library(PNA_ARCHIVE_${name} lib${name}.a HINTS ${${prefix}_STATIC_LIBRARY_DIRS}
        REQUIRED)
      list(APPEND libraries ${PNA_ARCHIVE_${name}})
    endif()
  endforeach()
  set_property(TARGET PkgConfig::${prefix} PROPERTY INTERFACE_LINK_LIBRARIES ${libraries})
endfunction()
