// JavaScript library of the browser build (linked with --js-library).
// SDL's audio calls autoResumeAudioContext and dynCall from its inline
// JavaScript, which the linker does not see; depending on them here keeps
// them in rubout.js.
mergeInto(LibraryManager.library, {
  rubout_sdl_audio_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  rubout_sdl_audio_needs: function () {},
});
