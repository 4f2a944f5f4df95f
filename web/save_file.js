// Saves a Blob as a file the browser downloads. The address made for it
// is kept a minute: the download may start after the click returns.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.saveFile = function (blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
};
