/*! The BLS12-381 curve and SHA-256 of this file come from @noble/curves and
@noble/hashes, both under this licence:

The MIT License (MIT)

Copyright (c) 2022 Paul Miller (https://paulmillr.com)

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the “Software”), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in
all copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED “AS IS”, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
THE SOFTWARE.
*/
// What the page needs of curve arithmetic and hashing, bundled by the build
// (cmake/web.cmake, esbuild) into curves.js: a plain script that defines
// NumoraCurves, since a page opened from disk can load no ES module. Only
// bls12_381 and SHA-256 are imported, so that the bundle holds those and
// nothing else of the packages. SHA-256 comes from here rather than from
// the browser's Web Crypto, which a page served over plain http lacks.
import {bls12_381} from '@noble/curves/bls12-381.js';
import {sha256 as nobleSha256} from '@noble/hashes/sha2.js';

const {G2, shortSignatures} = bls12_381;

// Whether signature (48 bytes, a compressed G1 point) signs message (bytes,
// hashed to G1 by RFC 9380 with the domain separation tag dst) under
// publicKey (96 bytes, a compressed G2 point). Bytes that are no point of
// the group, or not the point's one canonical encoding, are no valid
// signature either: false, not an exception, so that a changed digit reads
// as what it is. Nor is the point at infinity, which signs anything under
// the key at infinity and nothing under another.
export function verifyShortSignature(signature, message, publicKey, dst) {
  let point;
  try {
    point = shortSignatures.Signature.fromBytes(signature);
  } catch {
    return false;
  }
  if (point.is0()) return false;
  return shortSignatures.verify(
      point, shortSignatures.hash(message, dst), G2.Point.fromBytes(publicKey));
}

// The SHA-256 of bytes (a Uint8Array), as 32 bytes.
export function sha256(bytes) {
  return nobleSha256(bytes);
}
