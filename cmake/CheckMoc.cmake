cmake_minimum_required(VERSION 3.25)

# moc runs only on the headers that declared a Q_OBJECT, Q_GADGET or
# Q_NAMESPACE when CMake configured: fails when another file gains one (its
# link would fail with less to say). Run by the build (target
# corvalin_layer_check) with -DMOCLESS=<build>/mocless.txt -DSTAMP=<file>.

file(READ "${MOCLESS}" mocless)
set(failures "")
foreach(file ${mocless})
  file(STRINGS "${file}" meta REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)" LIMIT_COUNT 1)
  string(STRIP "${meta}" meta)
  if(meta AND file MATCHES "\\.h$")
    string(APPEND failures "  ${file} declares ${meta}, and moc does not run on it: "
                           "run CMake again (cmake -S . -B build)\n")
  elseif(meta)
    string(APPEND failures "  ${file} declares ${meta}: moc runs on headers only; "
                           "declare the class in its header\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "moc does not run where it is needed:\n${failures}")
endif()
file(TOUCH "${STAMP}")
