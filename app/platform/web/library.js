// JavaScript that the build links in for the C code that asks for it: SDL's audio calls
// these helpers from its own JavaScript, which does not name them as dependencies.
mergeInto(LibraryManager.library, {
  ringout_link_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  ringout_link_sdl_helpers: function () {},
});
