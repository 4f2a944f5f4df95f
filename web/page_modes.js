// The page's two modes: the address #public shows the public draw, any
// other the numbers. The mode links say which one is current.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

(function () {
  function showMode() {
    const isPublic = location.hash === '#public';
    document.getElementById('numbers').hidden = isPublic;
    document.getElementById('public').hidden = !isPublic;
    for (const [id, current] of [['mode-numbers', !isPublic],
      ['mode-public', isPublic]]) {
      const link = document.getElementById(id);
      if (current) {
        link.setAttribute('aria-current', 'page');
      } else {
        link.removeAttribute('aria-current');
      }
    }
  }
  window.addEventListener('hashchange', showMode);
  showMode();
})();
