# Fails when a source file includes a header of a layer that is not below
# its own. The layers, bottom up: models; design (on models); text (the text
# ground, on nothing); input, the dialog (on design and text); driver, the
# main loop and reports (on input, design and text); batch (on design and
# text). Run as: cmake -DROOT=<source dir> -P check_layers.cmake
set(allowed_models "models")
set(allowed_design "design;models")
set(allowed_text "text")
set(allowed_input "input;design;models;text")
set(allowed_driver "driver;input;design;models;text")
set(allowed_batch "batch;design;models;text")

set(faults "")
foreach(layer models design text input driver batch)
  file(GLOB files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
      list(FIND allowed_${layer} ${target} found)
      if(found EQUAL -1)
        file(RELATIVE_PATH name ${ROOT} ${file})
        string(APPEND faults "  ${name}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that do not point down the layers:\n${faults}")
endif()
