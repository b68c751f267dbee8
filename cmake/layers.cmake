# Lets the users of `target` include "<folder>/..." and nothing else of the source tree.
function(expose_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# A static library of every source in FOLDERS but main.cpp. It sees its own headers and those of the layers it stands
# ABOVE, so an include that points the wrong way does not compile. USES lists its third-party libraries.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ABOVE;USES")
    add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${name} PRIVATE ${sources})
        expose_folder(${name} ${folder})
    endforeach()
    target_link_libraries(${name} PUBLIC ${layer_ABOVE} PRIVATE ${layer_USES})
endfunction()

# A program that runs the game, from its main source and any further libraries.
function(add_game_program name source)
    add_executable(${name} ${source})
    target_compile_definitions(${name} PRIVATE BRINDLEFOX_VERSION="${PROJECT_VERSION}")
    target_link_libraries(${name} PRIVATE app ${ARGN})
    add_dependencies(${name} resources)
endfunction()
