cmake_minimum_required(VERSION 3.25)

# moc runs only for the libraries that had a Q_OBJECT when CMake configured:
# fails when a file of another library gains one (its link would fail with
# less to say). Run by the build (target corvalin_layer_check) with
# -DMOCLESS=<build>/mocless.txt -DSTAMP=<file>.

file(READ "${MOCLESS}" mocless)
set(failures "")
foreach(file ${mocless})
  file(STRINGS "${file}" meta REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)" LIMIT_COUNT 1)
  if(meta)
    string(APPEND failures "  ${file} declares ${meta} in a library configured without moc: "
                           "run CMake again (cmake -S . -B build)\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "moc does not run where it is needed:\n${failures}")
endif()
file(TOUCH "${STAMP}")
