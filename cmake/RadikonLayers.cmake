# The folders of src/ are layers: each one's code may include its own headers and those of the
# folders below it, never those above. The build holds that rule instead of a reviewer: a target
# of a folder does not get src/ as its include root, but a folder of its own in the build tree
# holding links to just the folders it may see. An include that runs up finds no file there and
# fails the build ("model/x.h: No such file or directory").
#
# What each folder may see, the folder itself first. The lists are closed under "sees": a folder
# sees everything the folders it sees may see, since their headers include those.
set(RADIKON_LAYER_data data)
set(RADIKON_LAYER_platform platform data)
set(RADIKON_LAYER_deposition deposition data)
set(RADIKON_LAYER_model model deposition data)
set(RADIKON_LAYER_decay decay model deposition data)
set(RADIKON_LAYER_doses doses model deposition data)
set(RADIKON_LAYER_external external model deposition data)
set(RADIKON_LAYER_reports reports model deposition platform data)
set(RADIKON_LAYER_inhalation inhalation reports model deposition platform data)
set(RADIKON_LAYER_plot plot reports decay model deposition platform data)
set(RADIKON_LAYER_app app plot inhalation reports external doses decay model deposition platform
    data)

# radikon_layer(TARGET FOLDER): TARGET's code lives in src/FOLDER and sees what FOLDER may see.
# src/ itself is dropped from the include folders the target would otherwise inherit from its
# directory, so that a target outside src/ (the build's own test of the rule) is held the same way.
function(radikon_layer target folder)
  if(NOT DEFINED RADIKON_LAYER_${folder})
    message(FATAL_ERROR "radikon_layer: src/${folder} is not a layer of cmake/RadikonLayers.cmake")
  endif()
  set(view ${PROJECT_BINARY_DIR}/layers/${folder})
  foreach(seen IN LISTS RADIKON_LAYER_${folder})
    if(NOT IS_SYMLINK ${view}/${seen})
      file(MAKE_DIRECTORY ${view})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${seen} ${view}/${seen} SYMBOLIC)
    endif()
  endforeach()
  get_property(dirs TARGET ${target} PROPERTY INCLUDE_DIRECTORIES)
  list(REMOVE_ITEM dirs ${PROJECT_SOURCE_DIR}/src)
  set_property(TARGET ${target} PROPERTY INCLUDE_DIRECTORIES ${view} ${dirs})
endfunction()
