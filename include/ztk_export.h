/* Calling convention and visibility of every export of the ZTK libraries.
 * ZTK_CALL is __stdcall on 32-bit Windows (the host binds undecorated names and
 * expects the callee to remove its arguments) and empty elsewhere.
 * ZTK_EXPORT makes a function part of a library's public C interface; ZTK_NOEXCEPT
 * tells a C++ host that no export lets an exception out. */
#ifndef ZTK_EXPORT_H
#define ZTK_EXPORT_H

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define ZTK_CALL __stdcall
#else
#define ZTK_CALL
#endif

#ifdef __cplusplus
#define ZTK_EXTERN_C extern "C"
#define ZTK_NOEXCEPT noexcept
#else
#define ZTK_EXTERN_C
#define ZTK_NOEXCEPT
#endif

#if defined(_WIN32)
#if defined(ZTK_BUILDING_LIBRARY)
#define ZTK_VISIBLE __declspec(dllexport)
#else
#define ZTK_VISIBLE
#endif
#else
#define ZTK_VISIBLE __attribute__((visibility("default")))
#endif

#define ZTK_EXPORT ZTK_EXTERN_C ZTK_VISIBLE

#endif
