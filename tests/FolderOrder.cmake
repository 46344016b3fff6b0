# The folder order, as the build checks it (src/FolderIncludes.cmake):
# 1. every folder of the program's own sources includes only the folders before it in ORDER;
# 2. in a small tree of two folders, "low" before "high", a file of low that reaches high fails
#    the check in every spelling the compiler would follow, and an include of low's own or of an
#    outside header passes in every spelling.
# SOURCE_DIR is the top of the repository, SEARCH_DIRS_FILE the include directories the build
# wrote, WORK_DIR a scratch folder of this test's own.
foreach(required SOURCE_DIR ORDER SEARCH_DIRS_FILE WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "FolderOrder.cmake needs -D${required}=...")
  endif()
endforeach()
set(check ${SOURCE_DIR}/src/FolderIncludes.cmake)

# Runs the check on one folder; sets ok (TRUE when it passed) and said (its message).
function(check_folder sourceDir order folder searchDirsFile)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${sourceDir} -DORDER=${order} -DFOLDER=${folder}
                          -DSEARCH_DIRS_FILE=${searchDirsFile} -P ${check}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    set(ok TRUE PARENT_SCOPE)
  else()
    set(ok FALSE PARENT_SCOPE)
  endif()
  set(said "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures "")

# 1. The program's own folders.
string(REPLACE "," ";" order "${ORDER}")
foreach(folder IN LISTS order)
  check_folder(${SOURCE_DIR}/src "${ORDER}" ${folder} ${SEARCH_DIRS_FILE})
  if(NOT ok)
    string(APPEND failures "\n${said}")
  endif()
endforeach()

# 2. Two folders laid out as the build lays them out: each seen through a directory of its own
#    that holds a link named after it.
set(tree ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${tree}/src/low ${tree}/src/high ${tree}/outside)
file(WRITE ${tree}/src/low/Low.h "#pragma once\n")
file(WRITE ${tree}/src/high/High.h "#pragma once\n")
file(WRITE ${tree}/outside/Outside.h "#pragma once\n")
foreach(folder low high)
  file(MAKE_DIRECTORY ${tree}/folder_includes/${folder})
  file(CREATE_LINK ${tree}/src/${folder} ${tree}/folder_includes/${folder}/${folder} SYMBOLIC)
endforeach()
set(searchDirs ${tree}/search_dirs.txt)
file(WRITE ${searchDirs} "${tree}/folder_includes/low\n${tree}/folder_includes/high\n${tree}/outside\n")

# Every way of reaching high/High.h from a file of low/ that the compiler would follow.
set(climbing
  "#include \"high/High.h\""
  "#include <high/High.h>"
  "#include \"../high/High.h\""
  "#include \"./../high/High.h\""
  "#include\"../high/High.h\""
  "  #  include \"../high/High.h\""
  "#include <low/../high/High.h>"
  "#include \"low/../high/High.h\""
  "#include \"../../folder_includes/high/high/High.h\""
  "#include \"${tree}/src/high/High.h\""
  "#include_next <high/High.h>"
  "#import \"../high/High.h\""
  "#include HIGH_HEADER"
)
# Includes of the folder's own, of an earlier folder's and of outside headers.
set(allowed
  "#include \"low/Low.h\""
  "#include <low/Low.h>"
  "#include \"Low.h\""
  "#include \"../low/Low.h\""
  "#include <high/../low/Low.h>"
  "#include <Outside.h>"
  "#include \"Outside.h\""
  "#include <QString>"
  "// #include \"../high/High.h\" is not an include"
)

foreach(extension cpp h)
  foreach(line IN LISTS climbing)
    file(WRITE ${tree}/src/low/Plant.${extension} "// planted\n${line}\n")
    check_folder(${tree}/src "low,high" low ${searchDirs})
    if(ok)
      string(APPEND failures "\nnot refused in low/Plant.${extension}: ${line}")
    elseif(NOT said MATCHES "low/Plant\\.${extension}")
      string(APPEND failures "\nrefused without naming low/Plant.${extension}: ${line}\n${said}")
    endif()
    file(REMOVE ${tree}/src/low/Plant.${extension})
  endforeach()
endforeach()
foreach(line IN LISTS allowed)
  file(WRITE ${tree}/src/low/Plant.cpp "${line}\n")
  check_folder(${tree}/src "low,high" low ${searchDirs})
  if(NOT ok)
    string(APPEND failures "\nrefused though it stays in order: ${line}\n${said}")
  endif()
  file(REMOVE ${tree}/src/low/Plant.cpp)
endforeach()
# The later folder may include the earlier one, in any spelling.
file(WRITE ${tree}/src/high/Uses.cpp "#include \"../low/Low.h\"\n#include <low/Low.h>\n")
check_folder(${tree}/src "low,high" high ${searchDirs})
if(NOT ok)
  string(APPEND failures "\nhigh/ refused for including low/:\n${said}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

if(failures)
  message(FATAL_ERROR "folder order:${failures}")
endif()
