// Checks of written HTML pages: links that lead nowhere, bytes that are not ASCII, ampersands that
// begin no reference, and the text a browser would show.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The links of a web folder's pages that lead nowhere: every href and src of every ".htm" file
// must name a file of the folder.
QStringList brokenSiteLinks(const QString& folder);

// The links of a page written elsewhere that lead nowhere: each href must be a file URL of a file
// that exists.
QStringList brokenFileLinks(const QByteArray& page);

// What is wrong with a page's bytes, a line each: a byte of 128 or more, or an "&" that begins no
// character reference.
QStringList markupFaults(const QByteArray& page);

// How the page fails to be one well-formed document, a line each: it must be one <HTML> holding
// one body, and every element it opens (but <BR>, <IMG>) closed in the order opened.
QStringList documentFaults(const QByteArray& page);

// The page's text without its tags, its character references resolved.
QString shownText(const QByteArray& page);
