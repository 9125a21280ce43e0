# Some modules are declared before they are written. Until a source under Classes/Modules defines a
# module's calls, they go to a stand-in here, so that the game links and runs meanwhile. Each stand-in
# drops out by itself once the real definition is there.
function(tavrosk_pending_modules target)
    file(GLOB written CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Classes/Modules/*.cpp)
    set(standins "")
    foreach(entry "SndModule::playEffect|SndModule.cpp"
                  "NetModule::getErrorText|NetModule.cpp"
                  "DatModule::processMessages|DatModuleMessages.cpp")
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 symbol)
        list(GET entry 1 standin)
        set(defined FALSE)
        foreach(source ${written})
            # A definition starts its line with the return type; a call does not.
            file(STRINGS ${source} lines REGEX "^[A-Za-z].* ${symbol}\\(")
            if(lines)
                set(defined TRUE)
            endif()
        endforeach()
        if(NOT defined)
            list(APPEND standins ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pending/${standin})
        endif()
    endforeach()
    if(standins)
        message(STATUS "Stand-ins for modules not written yet: ${standins}")
        add_library(${target}_pending STATIC ${standins})
        target_link_libraries(${target}_pending PRIVATE ${target})
        target_link_libraries(${target} INTERFACE ${target}_pending)
    endif()
endfunction()
