# Everything that the header tool writes, for tools that read the sources without building them.
add_custom_target(generated-code)

# Runs the header tool over those headers under `folder` that include a generated header, and adds the glue to the
# module. The types of the modules reflected before this one are known to it.
function(reflect_module name folder)
	file(GLOB_RECURSE candidates CONFIGURE_DEPENDS ${folder}/*.h)
	set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${candidates})

	set(out ${PROJECT_BINARY_DIR}/generated/${name})
	set(outputs ${out}/${name}.gen.cpp)
	set(headers)
	foreach(header IN LISTS candidates)
		file(STRINGS ${header} markup REGEX "^[ \t]*(U[A-Z]+ *\\(|DECLARE_DYNAMIC_|#include .*\\.generated\\.h)")
		if(markup)
			cmake_path(GET header STEM stem)
			list(APPEND headers ${header})
			list(APPEND outputs ${out}/${stem}.generated.h)
		endif()
	endforeach()

	get_property(known GLOBAL PROPERTY REFLECTED_HEADERS)
	set_property(GLOBAL APPEND PROPERTY REFLECTED_HEADERS ${headers})
	list(TRANSFORM known PREPEND --known= OUTPUT_VARIABLE known_options)
	add_custom_command(
		OUTPUT ${outputs}
		COMMAND header-tool ${headers} --module ${name} --out ${out} ${known_options}
		DEPENDS header-tool ${headers} ${known}
		COMMENT "Reflecting ${name}"
		VERBATIM)
	add_custom_target(${name}-generated DEPENDS ${outputs})
	add_dependencies(generated-code ${name}-generated)
	add_dependencies(${name} ${name}-generated)

	string(TOUPPER ${name}_API api)
	target_sources(${name} PRIVATE ${out}/${name}.gen.cpp)
	target_include_directories(${name} PUBLIC ${out})
	target_compile_definitions(${name} PUBLIC ${api}=)
endfunction()

# add_host_module(<name> [REFLECTED] [PUBLIC <library>...] [PRIVATE <library>...])
function(add_host_module name)
	cmake_parse_arguments(PARSE_ARGV 1 arg REFLECTED "" "PUBLIC;PRIVATE")
	file(GLOB sources CONFIGURE_DEPENDS ${name}/Private/*.cpp)
	add_library(${name} STATIC ${sources})
	target_include_directories(${name} PUBLIC ${name}/Public)
	target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
	if(arg_REFLECTED)
		reflect_module(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}/Public)
	endif()
endfunction()

# add_game_module(<name> <folder> <module>...) compiles a folder as the engine would.
# It gives objects, not an archive, as a linker drops an archive member that only registers itself.
function(add_game_module name folder)
	file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
	add_library(${name} OBJECT ${sources})
	set_target_properties(${name} PROPERTIES CXX_STANDARD 14)
	target_compile_options(${name} PRIVATE -fno-exceptions)
	if(NOT SANITIZE) # UndefinedBehaviorSanitizer checks objects by their type information.
		target_compile_options(${name} PRIVATE -fno-rtti)
	endif()
	target_include_directories(${name} PUBLIC ${folder})
	target_link_libraries(${name} PUBLIC ${ARGN})
	reflect_module(${name} ${folder})
endfunction()
