#pragma once
// The one place that knows where the coroutine library lives: <coroutine> on g++,
// <experimental/coroutine> on the web toolchain's older libc++ (whose clang 14 warns that
// the experimental traits are deprecated: the web build passes
// -Wno-deprecated-experimental-coroutine, see CMakeLists.txt).
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace eng::coro
#endif
