// The page's side of Rubout in a browser, run before the game's module
// loads (index.html).
//  - DATA_DIR is /data on IndexedDB (IDBFS): read back before the game
//    starts, written back whenever the game replaced a file in it
//    (Module.ruboutKeepData, called by the engine), so a reload keeps progress.
//  - Audio: browsers start an AudioContext suspended until a gesture, so
//    every touch, click or key resumes it; a hidden tab suspends it.
//  - The notch and the home bar (CSS safe-area insets) become --safe-area in
//    canvas pixels.
//  - A page that is not cross-origin isolated is reported: the game needs it.
//  - It loads the packed content, then the game. The CJK font collection is
//    a package of its own, loaded only when the device's language (its first
//    preferred one, as the game picks it) is Japanese, Chinese or Korean.
'use strict';

var Module = (function () {
  var canvas = document.getElementById('canvas');
  var ratio = window.devicePixelRatio || 1;
  var insets = getComputedStyle(document.getElementById('safe-area'));
  var safeTop = Math.round(parseFloat(insets.paddingTop || '0') * ratio);
  var safeBottom = Math.round(parseFloat(insets.paddingBottom || '0') * ratio);

  var keeping = false;
  var keepAgain = false;
  function keepData() {
    if (keeping) {
      keepAgain = true;
      return;
    }
    keeping = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('rubout: the data folder could not be written to IndexedDB', error);
      keeping = false;
      if (keepAgain) {
        keepAgain = false;
        keepData();
      }
    });
  }

  function mountData() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    Module.addRunDependency('rubout-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('rubout: the data folder could not be read from IndexedDB', error);
      Module.removeRunDependency('rubout-data');
    });
  }

  var gestured = false;
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function resumeAudio() {
    gestured = true;
    var context = audioContext();
    if (context && context.state === 'suspended' && !document.hidden) context.resume();
  }
  ['touchstart', 'touchend', 'pointerdown', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    var context = audioContext();
    if (!context) return;
    if (document.hidden) context.suspend();
    else if (gestured) context.resume();
  });

  // The game's worker threads share memory, which a browser allows only in
  // a cross-origin isolated page: a host without the headers gets told so.
  if (!self.crossOriginIsolated) {
    console.error('rubout: the page is not cross-origin isolated (Cross-Origin-Opener-Policy: same-origin, ' +
                  'Cross-Origin-Embedder-Policy: require-corp); the game cannot start');
  }

  return {
    canvas: canvas,
    arguments: ['--data-dir', '/data', '--safe-area', safeTop + ',' + safeBottom],
    preRun: [mountData],
    ruboutKeepData: keepData,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };
})();

(function () {
  var language = ((navigator.languages && navigator.languages[0]) || navigator.language || 'en').toLowerCase();
  var primary = language.split(/[-_]/)[0];
  var scripts = ['rubout.data.js'];
  if (primary === 'ja' || primary === 'zh' || primary === 'ko') scripts.push('rubout-cjk.data.js');
  scripts.push('rubout.js');
  scripts.forEach(function (source) {
    var script = document.createElement('script');
    script.src = source;
    script.async = false;  // in this order
    document.body.appendChild(script);
  });
})();
