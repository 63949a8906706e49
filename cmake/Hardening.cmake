# The programs are built hardened, the way Debian builds its packages (dpkg-buildflags with hardening=+all):
# position independent executables (ASLR), relocations read-only and bound at start (RELRO, BIND_NOW), the stack
# protector and _FORTIFY_SOURCE; on Windows, ASLR with high entropy, DEP and a relocatable image. Every target of
# the project takes them through velmora_options, so the tests run the code as it ships. The sanitizer and fuzzing
# builds leave them out: the sanitizers check more than the stack protector, and _FORTIFY_SOURCE's checked copies
# would hide calls from AddressSanitizer's.
include(CMakeDependentOption)
cmake_dependent_option(VELMORA_HARDEN
    "Build with Debian's hardening flags (PIE, RELRO, BIND_NOW, stack protector, _FORTIFY_SOURCE; ASLR and DEP on Windows)"
    ON "NOT VELMORA_SANITIZE;NOT VELMORA_FUZZ" OFF)
if(NOT VELMORA_HARDEN OR MSVC)
    return()
endif()

if(WIN32)
    # ld has made these the default since binutils 2.36; named here so that an older one does the same. Dynamic
    # base keeps the relocations (no "relocations stripped"), so Windows can place the program anywhere.
    target_link_options(velmora_options INTERFACE LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
    return()
endif()

# Every executable a PIE. Debian's compiler makes one by itself (the libraries Qt's programs link are built
# -fPIC for Qt's sake); a compiler that does not is asked to, at the price of -fPIC for every library, where
# -fPIE would do. The checksum tool, linked statically, is a static PIE (src/tool/CMakeLists.txt).
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("#ifndef __PIE__\n#error not a PIE\n#endif\nint main() { return 0; }" VELMORA_PIE_BY_DEFAULT)
if(NOT VELMORA_PIE_BY_DEFAULT)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
endif()

# dpkg-buildflags' CXXFLAGS, CPPFLAGS and LDFLAGS for hardening. _FORTIFY_SOURCE works only in optimised code (and
# the C library warns without optimisation): Debug builds go without it. A compiler that defines it by itself
# (Ubuntu's) is told the level here rather than warning about a redefinition.
target_compile_options(velmora_options INTERFACE -fstack-protector-strong -Wformat -Werror=format-security
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
target_link_options(velmora_options INTERFACE LINKER:-z,relro LINKER:-z,now)

# What newer dpkg-buildflags add on x86-64 (and hardening-check looks for): stack clash probes and control-flow
# protection (CET). The CET mark reaches a program only when the C library's start files carry it too.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "VELMORA_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        target_compile_options(velmora_options INTERFACE ${flag})
    endif()
endforeach()
