# Settings of the Emscripten build of the page's module (web/CMakeLists.txt
# starts that build), for every library it compiles: the C++ library of
# Debian's Emscripten declares <charconv> without its float overloads, which
# web/libcxx_gaps.h supplies with std::bit_cast; the batch reports its problems by
# exceptions, caught in WebAssembly itself.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/web/libcxx_gaps.h -fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The forced header names web/ from the source root.
include_directories(${PROJECT_SOURCE_DIR})
