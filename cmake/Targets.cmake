set(TAVROSK_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)

# A static library of every source file below the current folder.
function(tavrosk_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
endfunction()
