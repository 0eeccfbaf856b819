// JavaScript that the build links in for the C code that asks for it: SDL's audio calls
// these helpers from its own JavaScript, which does not name them as dependencies.
mergeInto(LibraryManager.library, {
  ringout_link_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  ringout_link_sdl_helpers: function () {},

  // SDL sizes the canvas's pixels by this ratio: the one the game chose from its frame
  // times (Module.ringoutSetPixelRatio), until then the device's.
  emscripten_get_device_pixel_ratio: function () {
    return Module['ringoutPixelRatio'] || (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
  },
});
