<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalendarDate</name>
    <message>
        <source>&quot;%1&quot; is not a date written as YYYY-MM-DD.</source>
        <translation>„%1“ ist kein Datum in der Form JJJJ-MM-TT.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date: months run from 01 to 12.</source>
        <translation>„%1“ ist kein Datum: Die Monate gehen von 01 bis 12.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date: its month has no such day.</source>
        <translation>„%1“ ist kein Datum: Diesen Tag hat der Monat nicht.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--size needs WIDTHxHEIGHT, for example --size 1280x1024</source>
        <translation>--size braucht BREITExHÖHE, zum Beispiel --size 1280x1024</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to 4294967295</source>
        <translation>--seed braucht eine ganze Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>-pt needs a file name, a printer, a driver and a port</source>
        <translation>-pt braucht einen Dateinamen, einen Drucker, einen Treiber und einen Anschluss</translation>
    </message>
    <message>
        <source>-p needs a file name</source>
        <translation>-p braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--code cannot go with --daily, --date or --seed</source>
        <translation>--code geht nicht zusammen mit --daily, --date oder --seed</translation>
    </message>
    <message>
        <source>--daily and --date cannot go with --seed</source>
        <translation>--daily und --date gehen nicht zusammen mit --seed</translation>
    </message>
    <message>
        <source>--daily and --date play a sample picture and take no PICTURE</source>
        <translation>--daily und --date spielen ein Beispielbild und nehmen kein BILD</translation>
    </message>
    <message>
        <source>--code needs a game code, for example --code 1ABCDEF-GHJKMNP-QRSTVWXY</source>
        <translation>--code braucht einen Spielcode, zum Beispiel --code 1ABCDEF-GHJKMNP-QRSTVWXY</translation>
    </message>
    <message>
        <source>--date needs a day, for example --date 2026-12-24</source>
        <translation>--date braucht einen Tag, zum Beispiel --date 2026-12-24</translation>
    </message>
    <message>
        <source>Usage: tamri [OPTION]... [PICTURE]
A picture puzzle: open a picture (JPEG, PNG, WebP, GIF, TIFF or BMP), then drag its
scrambled stripes back.

  --size WxH        make the game area exactly W by H pixels
  --seed N          scramble with the random sequence N, to repeat a game
  --code CODE       play the game of a game code, on PICTURE or the last picture
  --daily           play today&apos;s daily puzzle
  --date YYYY-MM-DD play the daily puzzle of that day
  -p FILE           print the instructions on the default printer and end
  -pt FILE PRINTER DRIVER PORT
                    print the instructions on PRINTER and end
  -Unregister       remove the stored settings (recent files) and end
  --help            show this help and end
  --version         show the version and end

Switches may also be written with a slash (/p, /pt, /Unregister).
</source>
        <translation>Aufruf: tamri [OPTION]... [BILD]
Ein Bilderrätsel: Öffnen Sie ein Bild (JPEG, PNG, WebP, GIF, TIFF oder BMP) und ziehen
Sie seine durcheinandergewürfelten Streifen zurück.

  --size BxH        macht die Spielfläche genau B mal H Pixel groß
  --seed N          mischt mit der Zufallsfolge N, um ein Spiel zu wiederholen
  --code CODE       spielt das Spiel eines Spielcodes, auf BILD oder dem letzten Bild
  --daily           spielt das heutige Tagesrätsel
  --date JJJJ-MM-TT spielt das Tagesrätsel dieses Tages
  -p DATEI          druckt die Anleitung auf dem Standarddrucker und endet
  -pt DATEI DRUCKER TREIBER ANSCHLUSS
                    druckt die Anleitung auf DRUCKER und endet
  -Unregister       entfernt die gespeicherten Einstellungen und endet
  --help            zeigt diese Hilfe und endet
  --version         zeigt die Version und endet

Schalter dürfen auch mit Schrägstrich geschrieben werden (/p, /pt, /Unregister).
</translation>
    </message>
</context>
<context>
    <name>DailyPuzzle</name>
    <message>
        <source>The first daily puzzle is on %1.</source>
        <translation>Das erste Tagesrätsel gibt es am %1.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>EASY</source>
        <translation>LEICHT</translation>
    </message>
    <message>
        <source>MED.</source>
        <translation>MITTEL</translation>
    </message>
    <message>
        <source>HARD</source>
        <translation>SCHWER</translation>
    </message>
    <message>
        <source>XTRA</source>
        <translation>XTRA</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>it could not be read to its end</source>
        <translation>sie konnte nicht bis zum Ende gelesen werden</translation>
    </message>
</context>
<context>
    <name>GameCode</name>
    <message>
        <source>A game code has no &quot;%1&quot; (character %2).</source>
        <translation>Ein Spielcode enthält kein „%1“ (Zeichen %2).</translation>
    </message>
    <message>
        <source>The game code has %1 letters and digits; a game code has %2.</source>
        <translation>Der Spielcode hat %1 Buchstaben und Ziffern; ein Spielcode hat %2.</translation>
    </message>
    <message>
        <source>The game code is mistyped: its last character does not match the others.</source>
        <translation>Der Spielcode ist vertippt: Sein letztes Zeichen passt nicht zu den anderen.</translation>
    </message>
    <message>
        <source>The game code is of version %1, which this game cannot play.</source>
        <translation>Der Spielcode hat die Version %1, die dieses Spiel nicht spielen kann.</translation>
    </message>
    <message>
        <source>The game code asks for difficulty %1; the game has 1 to 4.</source>
        <translation>Der Spielcode verlangt den Schwierigkeitsgrad %1; das Spiel hat 1 bis 4.</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>To play, click on File, then on Open, look for your picture and open it.
To print the instructions, press the Ctrl and P keys.
To clear the instructions, press the space bar; to get them back, press F1.
To go to the next or previous page, press Page Down or Page Up.
To quit a game, press the End key. To exit, press the Alt and F4 keys.</source>
        <translation>Zum Spielen klicken Sie auf Datei, dann auf Öffnen, suchen Ihr Bild und öffnen es.
Zum Drucken der Anleitung drücken Sie die Tasten Ctrl und P.
Die Leertaste blendet die Anleitung aus, F1 holt sie zurück.
Zur nächsten oder vorigen Seite geht es mit Page Down oder Page Up.
Ein Spiel geben Sie mit der Taste End auf. Zum Beenden drücken Sie Alt und F4.</translation>
    </message>
    <message>
        <source>Welcome to TAMRI (Tamriscope). Play with any picture you have: a photo or a picture in JPEG, PNG, WebP, GIF, TIFF or BMP format, on your disk or on any other medium your computer can reach. A photo larger than the screen is first reduced to it, keeping its shape, and a small picture is enlarged. Then the game fits the picture to its game area by dropping or inserting whole rows and columns: the width may change by up to about a third, the height by a little more. A picture whose shape is further from the game area&apos;s, such as a portrait photo, a square or a panorama, is shown whole in the middle over a blurred copy of itself; Picture Shape in the File menu can cut out its centred part instead, or refuse it. The closer the picture is to the game area, the less it is distorted.</source>
        <translation>Willkommen bei TAMRI (Tamriscope). Spielen Sie mit jedem Bild, das Sie haben: einem Foto oder einem Bild im Format JPEG, PNG, WebP, GIF, TIFF oder BMP, auf Ihrer Festplatte oder auf jedem anderen Datenträger, den Ihr Rechner erreicht. Ein Foto, das größer als der Bildschirm ist, wird zuerst unter Wahrung seiner Form darauf verkleinert, ein kleines Bild wird vergrößert. Dann passt das Spiel das Bild an seine Spielfläche an, indem es ganze Zeilen und Spalten weglässt oder einfügt: Die Breite kann sich um bis zu etwa ein Drittel ändern, die Höhe um etwas mehr. Ein Bild, dessen Form weiter von der Spielfläche abweicht, etwa ein Hochformatfoto, ein Quadrat oder ein Panorama, wird ganz in der Mitte über einer unscharfen Kopie seiner selbst gezeigt; mit Bildformat im Menü Datei lässt sich stattdessen sein mittlerer Teil ausschneiden oder das Bild ablehnen. Je näher das Bild der Spielfläche kommt, desto weniger wird es verzerrt.</translation>
    </message>
    <message>
        <source>Select a picture through the File entry of the menu bar, either from the list of recently used files or with Open, or drop it on the window. The picture is shown for about three seconds so that you can remember it, and is then scrambled into a series of diagonal stripes. Drag the stripes, or turn them with the keys of page 2, until the picture is whole again. At the end a gong sounds and your score is shown: the ratio of the least possible number of moves to the moves you actually made, as a percentage, multiplied by the difficulty (easy 1, medium 2, hard 4, xtra 5), with the time the game took and your best for the picture. In XTRA mode the stripes must be shifted back in the reverse of the order the computer used to scramble them: the last stripe first, then the second last, and so on. Sometimes it is obvious which stripe is on top and which is below; sometimes it is hard to tell. Shifting in the wrong order is likely to make the puzzle unsolvable. Sometimes the only way to tell whether a stripe is on top is to move it: a stripe on top vanishes completely once it reaches its correct position, and when that does not happen, back out your moves. Start with simple pictures or patterns, such as the sample pictures that come with the game, to get a feel for it. During or after a game F1 shows these instructions and Ctrl+P prints them. A click on the round button near the bottom right corner (blue, or pink at XTRA) changes the difficulty. During a game the title bar shows the picture&apos;s file name and the difficulty. At the end of a game a summary of your performance is shown; high and low records are shown once 10 games have been played.</source>
        <translation>Wählen Sie ein Bild über den Eintrag Datei in der Menüleiste, aus der Liste der zuletzt geöffneten Dateien oder mit Öffnen, oder ziehen Sie es auf das Fenster. Das Bild wird etwa drei Sekunden lang gezeigt, damit Sie es sich einprägen können, und dann in diagonale Streifen zerlegt und durcheinandergeschoben. Ziehen Sie die Streifen oder drehen Sie sie mit den Tasten von Seite 2, bis das Bild wieder ganz ist. Am Ende ertönt ein Gong und Ihre Punktzahl erscheint: das Verhältnis der kleinstmöglichen Zahl von Zügen zu Ihren tatsächlichen Zügen in Prozent, mal dem Schwierigkeitsgrad (leicht 1, mittel 2, schwer 4, xtra 5), dazu die Spielzeit und Ihre Bestwerte für das Bild. Bei XTRA müssen die Streifen in umgekehrter Reihenfolge zurückgeschoben werden, in der der Computer sie gemischt hat: der letzte Streifen zuerst, dann der vorletzte und so weiter. Manchmal ist klar, welcher Streifen oben und welcher darunter liegt, manchmal ist es schwer zu sagen. Wer in falscher Reihenfolge schiebt, macht das Rätsel wahrscheinlich unlösbar. Manchmal lässt sich nur durch Verschieben feststellen, ob ein Streifen oben liegt: Ein oberer Streifen verschwindet ganz, sobald er an seinem richtigen Platz ist; geschieht das nicht, machen Sie Ihre Züge rückgängig. Beginnen Sie mit einfachen Bildern oder Mustern, etwa den mitgelieferten Beispielbildern, um ein Gefühl dafür zu bekommen. Während oder nach einem Spiel zeigt F1 diese Anleitung, Ctrl+P druckt sie. Ein Klick auf den runden Knopf nahe der rechten unteren Ecke (blau, bei XTRA rosa) ändert den Schwierigkeitsgrad. Während eines Spiels zeigt die Titelleiste den Dateinamen des Bildes und den Schwierigkeitsgrad. Am Ende eines Spiels erscheint eine Zusammenfassung Ihrer Leistung; Höchst- und Tiefstwerte werden gezeigt, sobald 10 Spiele gespielt sind.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Sample pictures: the game comes with four sample pictures, Balloons, Lighthouse, Mosaic and Garden, each in six sizes named for the screen they suit (for example balloons-1024x768.bmp): %1. They are installed with the game in share/tamri/samples, where the Open dialog starts.</source>
        <translation>Beispielbilder: Zum Spiel gehören vier Beispielbilder, Balloons, Lighthouse, Mosaic und Garden, jedes in sechs Größen, benannt nach dem passenden Bildschirm (zum Beispiel balloons-1024x768.bmp): %1. Sie werden mit dem Spiel in share/tamri/samples installiert, wo der Öffnen-Dialog beginnt.</translation>
    </message>
    <message>
        <source>Pick the size nearest your screen.</source>
        <translation>Wählen Sie die Größe, die Ihrem Bildschirm am nächsten kommt.</translation>
    </message>
    <message>
        <source>Here are some tips for playing with pictures of your own.</source>
        <translation>Hier einige Tipps zum Spielen mit eigenen Bildern.</translation>
    </message>
    <message>
        <source>Screen size: the game fits the picture you choose to its game area by shrinking or stretching its width and its height, and the more a picture is changed, the worse its quality. For example, on a game area of 1280 by 800 a picture of 960 by 900 must be stretched by 33% in width and shrunk by about 11% in height, which may distort it too much. Use a picture whose shape is closer to the game area&apos;s; any other is shown whole between blurred sides, or cut or refused, as Picture Shape in the File menu says.</source>
        <translation>Bildschirmgröße: Das Spiel passt das gewählte Bild an seine Spielfläche an, indem es Breite und Höhe staucht oder streckt, und je mehr ein Bild verändert wird, desto schlechter wird es. Auf einer Spielfläche von 1280 mal 800 muss zum Beispiel ein Bild von 960 mal 900 in der Breite um 33 % gestreckt und in der Höhe um etwa 11 % gestaucht werden, was es zu sehr verzerren kann. Nehmen Sie ein Bild, dessen Form der Spielfläche näher kommt; jedes andere wird ganz zwischen unscharfen Rändern gezeigt, beschnitten oder abgelehnt, je nach Bildformat im Menü Datei.</translation>
    </message>
    <message>
        <source>Format: the game reads JPEG, PNG, WebP, GIF (the first frame), TIFF and every kind of BMP. A photo&apos;s orientation is applied, and transparent parts show white.</source>
        <translation>Format: Das Spiel liest JPEG, PNG, WebP, GIF (das erste Einzelbild), TIFF und jede Art von BMP. Die Ausrichtung eines Fotos wird berücksichtigt, durchsichtige Stellen erscheinen weiß.</translation>
    </message>
    <message>
        <source>Keys: D changes the difficulty on the home page. Without the mouse, the arrow keys move a cell along the stripes, Q and C turn its row stripe up-left and down-right, Z and E turn its column stripe down-left and up-right. Hold P or the right mouse button to see the whole picture. Ctrl+R shows your records; Ctrl+M turns the sound off and on.</source>
        <translation>Tasten: D ändert auf der Startseite den Schwierigkeitsgrad. Ohne Maus bewegen die Pfeiltasten eine Zelle entlang der Streifen, Q und C drehen ihren Zeilenstreifen nach links oben und rechts unten, Z und E ihren Spaltenstreifen nach links unten und rechts oben. Halten Sie P oder die rechte Maustaste gedrückt, um das ganze Bild zu sehen. Ctrl+R zeigt Ihre Rekorde, Ctrl+M schaltet den Ton aus und ein.</translation>
    </message>
    <message>
        <source>TAMRI is made by the TAMRI developers.
Copyright (C) 2026 the TAMRI developers.
Free software under the GNU General Public License, version 3 or later; see the README.</source>
        <translation>TAMRI wird von den TAMRI-Entwicklern gemacht.
Copyright (C) 2026 die TAMRI-Entwickler.
Freie Software unter der GNU General Public License, Version 3 oder neuer; siehe README.</translation>
    </message>
    <message>
        <source>TAMRI, the diamond-stripe picture puzzle, Version %1, is made and maintained by the TAMRI developers, Copyright (C) 2026. You may play, share and change it freely; the README that comes with the game tells the details and where to report a problem.</source>
        <translation>TAMRI, das Rautenstreifen-Bilderrätsel, Version %1, wird von den TAMRI-Entwicklern gemacht und gepflegt, Copyright (C) 2026. Sie dürfen es frei spielen, weitergeben und verändern; das README, das dem Spiel beiliegt, nennt die Einzelheiten und wohin Sie Probleme melden können.</translation>
    </message>
    <message>
        <source>TAMRI (C) 2026 the TAMRI developers</source>
        <translation>TAMRI (C) 2026 die TAMRI-Entwickler</translation>
    </message>
    <message>
        <source>On this screen the game area is %1, which none of the sample sizes fits.</source>
        <translation>Auf diesem Bildschirm ist die Spielfläche %1 groß; dazu passt keine der Beispielgrößen.</translation>
    </message>
    <message>
        <source>On this screen the game area is %1: the %2 samples fit it best.</source>
        <translation>Auf diesem Bildschirm ist die Spielfläche %1 groß: Die Beispiele in %2 passen am besten.</translation>
    </message>
    <message>
        <source>Stuck? H lights a stripe that is out of place, H again shows which way it turns, and a third H makes the move for you; a solve with such a move sets no best. Ctrl+Z takes back the last move and Ctrl+Shift+Z or Ctrl+Y makes it again. Each counts as a move.</source>
        <translation>Festgefahren? H hebt einen Streifen hervor, der nicht an seinem Platz ist, ein zweites H zeigt, in welche Richtung er sich dreht, und ein drittes H macht den Zug für Sie; eine Lösung mit einem solchen Zug setzt keinen Bestwert. Ctrl+Z nimmt den letzten Zug zurück, Ctrl+Shift+Z oder Ctrl+Y macht ihn erneut. Jedes zählt als Zug.</translation>
    </message>
    <message>
        <source>Controller: %1 changes the difficulty on the home page. The D-pad or the left stick moves a cell along the stripes, %2 and %3 turn its row stripe up-left and down-right, %4 and %5 turn its column stripe down-left and up-right, and the right stick pushed to a diagonal turns that way. Hold %6 to see the whole picture; %7 lights a stripe that is out of place, as H does. %8 opens the controller&apos;s menu and %9 goes back.</source>
        <translation>Controller: %1 ändert auf der Startseite den Schwierigkeitsgrad. Das Steuerkreuz oder der linke Stick bewegt eine Zelle entlang der Streifen, %2 und %3 drehen ihren Zeilenstreifen nach links oben und rechts unten, %4 und %5 ihren Spaltenstreifen nach links unten und rechts oben, und der rechte Stick dreht, schräg gedrückt, in diese Richtung. Halten Sie %6 gedrückt, um das ganze Bild zu sehen; %7 zeigt wie H einen Streifen, der nicht an seinem Platz ist. %8 öffnet das Menü des Controllers, %9 geht zurück.</translation>
    </message>
    <message>
        <source>To play, press %1, pick a picture with the D-pad and press %1 again.
For the pictures, the instructions and more, press %2.
To clear the instructions, press %3; that menu brings them back.
To go to the next or previous page, press the D-pad right or left.
To quit a game or to exit, choose Give Up This Game or Quit in that menu.</source>
        <translation>Zum Spielen %1 drücken, mit dem Steuerkreuz ein Bild wählen und wieder %1 drücken.
Für die Bilder, die Anleitung und mehr drücken Sie %2.
%3 blendet die Anleitung aus, dieses Menü holt sie zurück.
Zur nächsten oder vorigen Seite geht es mit dem Steuerkreuz rechts oder links.
Aufgeben oder beenden: „Dieses Spiel aufgeben“ oder „Beenden“ in diesem Menü.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Program Abort: This game will not run unless the screen is at least 800 wide and 600 high.</source>
        <translation>Programmabbruch: Dieses Spiel läuft nur auf einem Bildschirm von mindestens 800 Breite und 600 Höhe.</translation>
    </message>
    <message>
        <source>Program Abort: The screen size is too big for this program. Try a smaller size.</source>
        <translation>Programmabbruch: Der Bildschirm ist zu groß für dieses Programm. Versuchen Sie eine kleinere Größe.</translation>
    </message>
</context>
<context>
    <name>OpenCommand</name>
    <message>
        <source>Cannot open %1:
%2</source>
        <translation>%1 kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>%1 is too large for the game. Open a smaller picture, or reduce this one in an image editor.</source>
        <translation>%1 ist zu groß für das Spiel. Öffnen Sie ein kleineres Bild oder verkleinern Sie dieses in einem Bildbearbeitungsprogramm.</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read, or it is damaged. The game reads %2 pictures: open another one, or save this one again from an image editor.</source>
        <translation>%1 ist kein Bild, das das Spiel lesen kann, oder es ist beschädigt. Das Spiel liest Bilder in %2: Öffnen Sie ein anderes oder speichern Sie dieses in einem Bildbearbeitungsprogramm neu.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Die Datei konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PadNames</name>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Steuerkreuz oben</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Steuerkreuz unten</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Linker Stick</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Rechter Stick</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>Controller</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>The controller was disconnected. Press any key or button, or click, to go on.</source>
        <translation>Der Controller wurde getrennt. Drücken Sie eine beliebige Taste oder klicken Sie, um weiterzuspielen.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>This picture is too large to open: its file declares %1 x %2 pixels, %3</source>
        <translation>Dieses Bild ist zu groß zum Öffnen: Seine Datei gibt %1 x %2 Pixel an, %3</translation>
    </message>
    <message>
        <source>The picture&apos;s header gives it no size.</source>
        <translation>Der Kopf des Bildes gibt keine Größe an.</translation>
    </message>
    <message>
        <source>more than the %1 megapixels the game reads.</source>
        <translation>mehr als die %1 Megapixel, die das Spiel liest.</translation>
    </message>
    <message>
        <source>more than the %1 MB a picture may take to decode.</source>
        <translation>mehr als die %1 MB, die ein Bild zum Dekodieren brauchen darf.</translation>
    </message>
    <message>
        <source>The picture in it is damaged or incomplete.</source>
        <translation>Das Bild darin ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The file ends before the picture does.</source>
        <translation>Die Datei endet vor dem Bild.</translation>
    </message>
    <message>
        <source>There is not enough memory for this screen size.</source>
        <translation>Für diese Bildschirmgröße reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>The picture could not be fitted.</source>
        <translation>Das Bild konnte nicht angepasst werden.</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>TAMRI Version %1 - Run on: %2</source>
        <translation>TAMRI Version %1 – Gestartet am: %2</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 damaged recent-file entries in %2 were left out.</source>
        <translation>%1 beschädigte Einträge der zuletzt geöffneten Dateien in %2 wurden ausgelassen.</translation>
    </message>
    <message>
        <source>the recent-file list could not be saved in %1.</source>
        <translation>die Liste der zuletzt geöffneten Dateien konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>&quot;%1&quot; is not a count</source>
        <translation>„%1“ ist keine Anzahl</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>more games solved than played</source>
        <translation>mehr Spiele gelöst als gespielt</translation>
    </message>
    <message>
        <source>&quot;solvedWithoutPeek&quot; is not true or false</source>
        <translation>„solvedWithoutPeek“ ist weder true noch false</translation>
    </message>
    <message>
        <source>a picture has no path</source>
        <translation>ein Bild hat keinen Pfad</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a difficulty</source>
        <translation>„%1“ ist kein Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>a difficulty</source>
        <translation>ein Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>kein JSON: %1</translation>
    </message>
    <message>
        <source>the file is not a JSON object</source>
        <translation>die Datei ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>format version %1, not %2</source>
        <translation>Formatversion %1, nicht %2</translation>
    </message>
    <message>
        <source>no format version</source>
        <translation>keine Formatversion</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture&apos;s hash</source>
        <translation>„%1“ ist kein Hashwert eines Bildes</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>more games helped than solved</source>
        <translation>mehr Spiele mit Hilfe als gelöst</translation>
    </message>
    <message>
        <source>&quot;helped&quot; of a day is not true or false</source>
        <translation>„helped“ eines Tages ist weder true noch false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>a day&apos;s result</source>
        <translation>ein Tagesergebnis</translation>
    </message>
    <message>
        <source>more games from another picture&apos;s code than played</source>
        <translation>mehr Spiele mit Code eines anderen Bildes als gespielt</translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <source>another copy of the game holds %1</source>
        <translation>eine andere Instanz des Spiels hält %1</translation>
    </message>
    <message>
        <source>%1 could not be made: permission denied</source>
        <translation>%1 konnte nicht angelegt werden: Zugriff verweigert</translation>
    </message>
    <message>
        <source>%1 could not be made</source>
        <translation>%1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>there is no folder for the game&apos;s data</source>
        <translation>es gibt keinen Ordner für die Daten des Spiels</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the records file %1 could not be read (%2); it was moved to %3 and %4.</source>
        <translation>die Rekorddatei %1 konnte nicht gelesen werden (%2); sie wurde nach %3 verschoben und %4.</translation>
    </message>
    <message>
        <source>the records this game holds were written in its place</source>
        <translation>an ihrer Stelle wurden die Rekorde dieses Spiels geschrieben</translation>
    </message>
    <message>
        <source>the game starts with empty records</source>
        <translation>das Spiel beginnt mit leeren Rekorden</translation>
    </message>
    <message>
        <source>the records file %1 could not be read (%2) nor moved aside; it is left as it is and this game&apos;s records are kept in memory only.</source>
        <translation>die Rekorddatei %1 konnte weder gelesen (%2) noch beiseitegelegt werden; sie bleibt, wie sie ist, und die Rekorde dieses Spiels werden nur im Speicher gehalten.</translation>
    </message>
    <message>
        <source>the records could not be saved to %1 (%2); they are kept in memory while the game runs and saved after a later game if the file can be written then.</source>
        <translation>die Rekorde konnten nicht in %1 gespeichert werden (%2); sie bleiben im Speicher, solange das Spiel läuft, und werden nach einem späteren Spiel gespeichert, wenn die Datei dann geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>RefusalDetails</name>
    <message>
        <source>Turn on Crop to Fit to cut the picture to the shape of the game and play it.</source>
        <translation>Schalten Sie Zuschneiden ein, um das Bild auf die Form des Spiels zuzuschneiden und es zu spielen.</translation>
    </message>
    <message>
        <source>%1: the game reads %2 pictures, named %3. Rename the file if it is one of them.</source>
        <translation>%1: Das Spiel liest Bilder in %2 mit den Endungen %3. Benennen Sie die Datei um, wenn sie eines davon ist.</translation>
    </message>
    <message>
        <source>%1: this game area takes pictures from %2 to %3; larger photos of its shape are reduced to it.</source>
        <translation>%1: Diese Spielfläche nimmt Bilder von %2 bis %3; größere Fotos ihrer Form werden darauf verkleinert.</translation>
    </message>
    <message>
        <source>%1: this game area takes pictures from %2 to %3; smaller ones are never enlarged.</source>
        <translation>%1: Diese Spielfläche nimmt Bilder von %2 bis %3; kleinere werden nie vergrößert.</translation>
    </message>
    <message>
        <source>Page 2 names the sample size that fits.</source>
        <translation>Seite 2 nennt die passende Beispielgröße.</translation>
    </message>
    <message>
        <source>%1: a picture needs at least %2 pixels on each side to be played.</source>
        <translation>%1: Ein Bild braucht mindestens %2 Pixel auf jeder Seite, um gespielt zu werden.</translation>
    </message>
    <message>
        <source>%1: open a picture within those sizes, or reduce this one in an image editor.</source>
        <translation>%1: Öffnen Sie ein Bild innerhalb dieser Größen oder verkleinern Sie dieses in einem Bildbearbeitungsprogramm.</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Daily Puzzle %1</source>
        <translation>Tagesrätsel %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: gave up after %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1: aufgegeben nach %n Zug (mindestens %2) nach %3</numerusform>
            <numerusform>%1: aufgegeben nach %n Zügen (mindestens %2) nach %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: solved with help in %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1: mit Hilfe gelöst in %n Zug (mindestens %2) in %3</numerusform>
            <numerusform>%1: mit Hilfe gelöst in %n Zügen (mindestens %2) in %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: solved in %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1: gelöst in %n Zug (mindestens %2) in %3</numerusform>
            <numerusform>%1: gelöst in %n Zügen (mindestens %2) in %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Peeks: %1. Hints: %2.</source>
        <translation>Blicke aufs Bild: %1. Tipps: %2.</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Spielcode: %1</translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>%1 is out of range</source>
        <translation>%1 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>%1 is not a list of %2 numbers</source>
        <translation>%1 ist keine Liste mit %2 Zahlen</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>sie ist kein Objekt</translation>
    </message>
    <message>
        <source>it is not of version %1</source>
        <translation>sie hat nicht die Version %1</translation>
    </message>
    <message>
        <source>the picture has no path</source>
        <translation>zum Bild fehlt der Pfad</translation>
    </message>
    <message>
        <source>the picture&apos;s hash is not a SHA-256</source>
        <translation>die Prüfsumme des Bildes ist kein SHA-256</translation>
    </message>
    <message>
        <source>the picture&apos;s shape is not one of the game&apos;s</source>
        <translation>das Bildformat ist keines, das das Spiel kennt</translation>
    </message>
    <message>
        <source>&quot;phase&quot; is neither preview nor play</source>
        <translation>„phase“ ist weder preview noch play</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not true or false</source>
        <translation>„shown“ ist weder true noch false</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not a list of moves</source>
        <translation>%1 ist keine Liste von Zügen</translation>
    </message>
    <message>
        <source>&quot;stripe&quot; is neither row nor column</source>
        <translation>„stripe“ ist weder row noch column</translation>
    </message>
    <message>
        <source>&quot;firstLook&quot; is neither scrambled, rowsFirst nor columnsFirst</source>
        <translation>„firstLook“ ist weder scrambled, rowsFirst noch columnsFirst</translation>
    </message>
    <message>
        <source>&quot;fingerprint&quot; is not 16 hexadecimal digits</source>
        <translation>„fingerprint“ sind nicht 16 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>&quot;daily&quot; is not a date</source>
        <translation>„daily“ ist kein Datum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>„%1“ ist weder true noch false</translation>
    </message>
</context>
<context>
    <name>SavedGameStore</name>
    <message>
        <source>The saved game %1 could not be read (%2) nor moved aside.</source>
        <translation>Das gespeicherte Spiel %1 konnte weder gelesen (%2) noch beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read (%2); it was moved to %3.</source>
        <translation>Das gespeicherte Spiel %1 konnte nicht gelesen werden (%2); es wurde nach %3 verschoben.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the game in progress could not be saved to %1 (%2); it is saved after a later move if the file can be written then.</source>
        <translation>das laufende Spiel konnte nicht in %1 gespeichert werden (%2); es wird nach einem späteren Zug gespeichert, sobald die Datei beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>ScreenDescription</name>
    <message>
        <source>page %1 of 2</source>
        <translation>Seite %1 von 2</translation>
    </message>
    <message>
        <source>TAMRI: picture refused</source>
        <translation>TAMRI: Bild abgelehnt</translation>
    </message>
    <message>
        <source>The picture cannot be played on this screen; the message at the bottom says why. Open another picture with Control O, or press Escape for the home page.</source>
        <translation>Das Bild kann auf diesem Bildschirm nicht gespielt werden; die Meldung unten sagt, warum. Öffnen Sie mit Control O ein anderes Bild oder drücken Sie Escape für die Startseite.</translation>
    </message>
    <message>
        <source>TAMRI: preview</source>
        <translation>TAMRI: Vorschau</translation>
    </message>
    <message>
        <source>The new picture is shown whole for three seconds; then its stripes are scrambled.</source>
        <translation>Das neue Bild wird drei Sekunden lang ganz gezeigt; dann werden seine Streifen gemischt.</translation>
    </message>
    <message>
        <source>TAMRI: instructions, %1, during a game</source>
        <translation>TAMRI: Anleitung, %1, während eines Spiels</translation>
    </message>
    <message>
        <source>Page Down or Page Up turns the page; Space goes back to the game.</source>
        <translation>Page Down oder Page Up blättert um; die Leertaste führt zurück zum Spiel.</translation>
    </message>
    <message>
        <source>TAMRI: home page, %1, difficulty %2</source>
        <translation>TAMRI: Startseite, %1, Schwierigkeitsgrad %2</translation>
    </message>
    <message>
        <source>Page Down or Page Up turns the page. D changes the difficulty. Control O opens a picture.</source>
        <translation>Page Down oder Page Up blättert um. D ändert den Schwierigkeitsgrad. Control O öffnet ein Bild.</translation>
    </message>
    <message numerus="yes">
        <source>TAMRI: playing at %1, %n move(s)</source>
        <translation>
            <numerusform>TAMRI: Spiel auf %1, %n Zug</numerusform>
            <numerusform>TAMRI: Spiel auf %1, %n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole picture is shown while the look key or the right button is held.</source>
        <translation>Das ganze Bild wird gezeigt, solange die Ansichtstaste oder die rechte Maustaste gedrückt ist.</translation>
    </message>
    <message>
        <source>Put the picture back by turning its stripes: the arrow keys move the cell, Q, E, Z and C turn its stripes, P held shows the whole picture, End gives up.</source>
        <translation>Setzen Sie das Bild wieder zusammen, indem Sie seine Streifen drehen: Die Pfeiltasten bewegen die Zelle, Q, E, Z und C drehen ihre Streifen, gedrücktes P zeigt das ganze Bild, End gibt auf.</translation>
    </message>
    <message>
        <source>TAMRI: game over, %1</source>
        <translation>TAMRI: Spiel vorbei, %1</translation>
    </message>
    <message>
        <source>F2 shows the summary again; F1 shows the home page; Control O opens a picture.</source>
        <translation>F2 zeigt die Zusammenfassung noch einmal; F1 zeigt die Startseite; Control O öffnet ein Bild.</translation>
    </message>
    <message>
        <source>F1 shows the home page; Control O opens a picture.</source>
        <translation>F1 zeigt die Startseite; Control O öffnet ein Bild.</translation>
    </message>
    <message>
        <source>toward the upper left (Q)</source>
        <translation>nach links oben (Q)</translation>
    </message>
    <message>
        <source>toward the lower right (C)</source>
        <translation>nach rechts unten (C)</translation>
    </message>
    <message>
        <source>toward the lower left (Z)</source>
        <translation>nach links unten (Z)</translation>
    </message>
    <message>
        <source>toward the upper right (E)</source>
        <translation>nach rechts oben (E)</translation>
    </message>
    <message>
        <source>Hint: the lit stripe is out of place. H again shows which way it turns.</source>
        <translation>Tipp: Der hervorgehobene Streifen ist nicht an seinem Platz. Ein weiteres H zeigt, in welche Richtung er sich dreht.</translation>
    </message>
    <message>
        <source>Hint: the lit stripe turns %1. H again makes the move.</source>
        <translation>Tipp: Der hervorgehobene Streifen dreht sich %1. Ein weiteres H macht den Zug.</translation>
    </message>
    <message>
        <source>, hint level %1</source>
        <translation>, Tipp-Stufe %1</translation>
    </message>
    <message>
        <source>TAMRI: paused</source>
        <translation>TAMRI: angehalten</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 could not be read; it was moved to %2 and the game starts with an empty recent-file list.</source>
        <translation>die Einstellungsdatei %1 konnte nicht gelesen werden; sie wurde nach %2 verschoben, und das Spiel beginnt mit einer leeren Liste zuletzt geöffneter Dateien.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read; the game starts with an empty recent-file list.</source>
        <translation>die Einstellungsdatei %1 konnte nicht gelesen werden; das Spiel beginnt mit einer leeren Liste zuletzt geöffneter Dateien.</translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Die Einträge in der Systemregistrierung wurden entfernt und die INI-Datei (falls vorhanden) gelöscht.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Nicht alle Einträge der Systemregistrierung (oder die INI-Datei) wurden entfernt.</translation>
    </message>
    <message>
        <source>no printer is installed, so nothing was printed.</source>
        <translation>es ist kein Drucker eingerichtet, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>there is no printer named &apos;%1&apos;, so nothing was printed.</source>
        <translation>es gibt keinen Drucker namens „%1“, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>the printer &apos;%1&apos; could not be started.</source>
        <translation>der Drucker „%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>DONE!</source>
        <translation>GESCHAFFT!</translation>
    </message>
    <message>
        <source>QUIT!</source>
        <translation>AUFGEGEBEN!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Points Per Minute Is A New Record For You!</source>
        <translation>
            <numerusform>%n Punkt pro Minute ist ein neuer Rekord für Sie!</numerusform>
            <numerusform>%n Punkte pro Minute sind ein neuer Rekord für Sie!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Points Per Minute Is A New Low For You</source>
        <translation>
            <numerusform>%n Punkt pro Minute ist Ihr neuer Tiefstwert</numerusform>
            <numerusform>%n Punkte pro Minute sind Ihr neuer Tiefstwert</numerusform>
        </translation>
    </message>
    <message>
        <source>Your High Record Is: %1 And Your Low Record Is: %2</source>
        <translation>Ihr Höchstwert: %1, Ihr Tiefstwert: %2</translation>
    </message>
    <message>
        <source>Up from: %1</source>
        <translation>Gestiegen von: %1</translation>
    </message>
    <message>
        <source>Down from: %1</source>
        <translation>Gefallen von: %1</translation>
    </message>
    <message>
        <source>Same as before </source>
        <translation>Gleich wie vorher</translation>
    </message>
    <message numerus="yes">
        <source>You Have Been On For: %n Minute(s)</source>
        <translation>
            <numerusform>Sie spielen seit: %n Minute</numerusform>
            <numerusform>Sie spielen seit: %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You Have Played: %n Game(s)</source>
        <translation>
            <numerusform>Sie haben gespielt: %n Spiel</numerusform>
            <numerusform>Sie haben gespielt: %n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>Your Cumulative Score Is: %1</source>
        <translation>Ihre Gesamtpunktzahl: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your Performance Is: %n Points Per Minute</source>
        <translation>
            <numerusform>Ihre Leistung: %n Punkt pro Minute</numerusform>
            <numerusform>Ihre Leistung: %n Punkte pro Minute</numerusform>
        </translation>
    </message>
    <message>
        <source>After you exit this box, you can select the same picture or another one and then continue playing, or, if you wish to change the difficulty, press F1 and return to the home page so you can do that, or, press F2 to look at this box again.</source>
        <translation>Wenn Sie dieses Fenster schließen, können Sie dasselbe oder ein anderes Bild wählen und weiterspielen; um den Schwierigkeitsgrad zu ändern, drücken Sie F1 und kehren zur Startseite zurück; mit F2 sehen Sie dieses Fenster noch einmal.</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Looks At The Picture: %1</source>
        <translation>Blicke auf das Bild: %1</translation>
    </message>
    <message>
        <source>Not Solved Yet</source>
        <translation>Noch nicht gelöst</translation>
    </message>
    <message numerus="yes">
        <source>%n Points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Best For This Picture At %1: %2</source>
        <translation>Bestwert für dieses Bild bei %1: %2</translation>
    </message>
    <message>
        <source>Hints Used: %1</source>
        <translation>Benutzte Tipps: %1</translation>
    </message>
    <message>
        <source>Solved With Help: No Best Is Set</source>
        <translation>Mit Hilfe gelöst: Kein Bestwert gesetzt</translation>
    </message>
    <message>
        <source>None Without Help Yet</source>
        <translation>Noch keiner ohne Hilfe</translation>
    </message>
</context>
<context>
    <name>TitleText</name>
    <message>
        <source>%1 -- %2 -- Version %3</source>
        <translation>%1 -- %2 -- Version %3</translation>
    </message>
    <message>
        <source>Daily Puzzle %1</source>
        <translation>Tagesrätsel %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;tamri --help&apos; for more information.</source>
        <translation>„tamri --help“ gibt weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>tamri::CAboutDlg</name>
    <message>
        <source>TAMRI Version %1</source>
        <translation>TAMRI Version %1</translation>
    </message>
    <message>
        <source>To view the instructions or to change the difficulty,  press F1. To print the instructions, press Ctrl and P. To quit a game, press the End key. To exit, press Alt and F4. </source>
        <translation>Für die Anleitung oder um den Schwierigkeitsgrad zu ändern, drücken Sie F1. Zum Drucken der Anleitung drücken Sie Ctrl und P. Ein Spiel geben Sie mit der Taste End auf. Zum Beenden drücken Sie Alt und F4.</translation>
    </message>
    <message>
        <source>Release %1. TAMRI is free software: you may share and change it under the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.</source>
        <translation>Release %1. TAMRI ist freie Software: Sie dürfen es unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, weitergeben und verändern. Es kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>About TAMRI</source>
        <translation>Über TAMRI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tamri::CMainFrame</name>
    <message>
        <source>TAMRI - Untitled</source>
        <translation>TAMRI - Unbenannt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Öffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Records...	Ctrl+R</source>
        <translation>&amp;Rekorde...	Ctrl+R</translation>
    </message>
    <message>
        <source>Picture S&amp;hape</source>
        <translation>Bild&amp;format</translation>
    </message>
    <message>
        <source>Show &amp;Whole</source>
        <translation>&amp;Ganz zeigen</translation>
    </message>
    <message>
        <source>&amp;Crop to Fit</source>
        <translation>&amp;Zuschneiden</translation>
    </message>
    <message>
        <source>&amp;Only Pictures That Fit</source>
        <translation>&amp;Nur passende Bilder</translation>
    </message>
    <message>
        <source>&amp;Sound	Ctrl+M</source>
        <translation>&amp;Ton	Ctrl+M</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About TAMRI...</source>
        <translation>&amp;Über TAMRI...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The instructions could not be printed.</source>
        <translation>Die Anleitung konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <translation>&amp;Vollbild	F11</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 is gone or cannot be read.</source>
        <translation>Das gespeicherte Spiel kann nicht fortgesetzt werden: %1 fehlt oder ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 has changed.</source>
        <translation>Das gespeicherte Spiel kann nicht fortgesetzt werden: %1 wurde geändert.</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 can no longer be played.</source>
        <translation>Das gespeicherte Spiel kann nicht fortgesetzt werden: mit %1 lässt sich nicht mehr spielen.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Hint	H</source>
        <translation>&amp;Tipp	H</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation>&amp;Wiederholen	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Copy Game Code	Ctrl+Shift+C</source>
        <translation>Spielcode &amp;kopieren	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Play a Code...	Ctrl+Shift+V</source>
        <translation>Code &amp;spielen...	Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle	Ctrl+D</source>
        <translation>T&amp;agesrätsel	Ctrl+D</translation>
    </message>
    <message>
        <source>This game code was made for another picture: the game is dealt on yours, and the records mark it.</source>
        <translation>Dieser Spielcode wurde für ein anderes Bild gemacht: Das Spiel wird auf Ihrem Bild gemischt, und die Rekorde vermerken es.</translation>
    </message>
    <message>
        <source>There is no game to copy the code of yet: open a picture first.</source>
        <translation>Noch gibt es kein Spiel, dessen Code sich kopieren ließe: Öffnen Sie zuerst ein Bild.</translation>
    </message>
    <message>
        <source>The game code %1 is on the clipboard.</source>
        <translation>Der Spielcode %1 ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Play a Code</source>
        <translation>Code spielen</translation>
    </message>
    <message>
        <source>The game code, as it was passed on to you:</source>
        <translation>Der Spielcode, so wie Sie ihn bekommen haben:</translation>
    </message>
    <message>
        <source>The daily puzzle&apos;s picture is not there for this game area: the sample pictures are missing, or the window is too small for all of them.</source>
        <translation>Das Bild des Tagesrätsels fehlt für diese Spielfläche: Die Beispielbilder fehlen, oder das Fenster ist für alle zu klein.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Darstellung</translation>
    </message>
    <message>
        <source>Follow the &amp;Desktop</source>
        <translation>Wie der &amp;Desktop</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>D&amp;unkel</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>Choose a Pict&amp;ure...</source>
        <translation>Bild a&amp;uswählen...</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Give Up This Game</source>
        <translation>Dieses Spiel aufgeben</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>tamri::CSummaryDlg</name>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Puts a short text of this game&apos;s result and its game code on the clipboard, to share.</source>
        <translation>Legt einen kurzen Text mit dem Ergebnis dieses Spiels und seinem Spielcode in die Zwischenablage, zum Teilen.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>tamri::CTAMRIView</name>
    <message>
        <source>The file you selected does not have the .bmp extension. Select a file with the correct extension and try again.</source>
        <translation>Die gewählte Datei hat nicht die Endung .bmp. Wählen Sie eine Datei mit der richtigen Endung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The image you want is too big. Select a smaller image or set your display to a larger size and try again.</source>
        <translation>Das gewünschte Bild ist zu groß. Wählen Sie ein kleineres Bild oder stellen Sie den Bildschirm größer ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The image you want is too small. Select a bigger image or set your display to a smaller size and try again.</source>
        <translation>Das gewünschte Bild ist zu klein. Wählen Sie ein größeres Bild oder stellen Sie den Bildschirm kleiner ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This picture&apos;s size is outside what the game reads: 50 to 4800 pixels wide and 40 to 4000 high.</source>
        <translation>Die Größe dieses Bildes liegt außerhalb dessen, was das Spiel liest: 50 bis 4800 Pixel breit und 40 bis 4000 hoch.</translation>
    </message>
    <message>
        <source>TAMRI: window too small</source>
        <translation>TAMRI: Fenster zu klein</translation>
    </message>
    <message>
        <source>The window is too small for the game. Make it larger to go on playing.</source>
        <translation>Das Fenster ist zu klein für das Spiel. Vergrößern Sie es, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>, resumed</source>
        <translation>, fortgesetzt</translation>
    </message>
    <message>
        <source>The game was resumed where it was left. </source>
        <translation>Das Spiel wurde dort fortgesetzt, wo es verlassen wurde. </translation>
    </message>
</context>
<context>
    <name>tamri::PictureChooser</name>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild wählen</translation>
    </message>
</context>
<context>
    <name>tamri::RecordsWindow</name>
    <message>
        <source>%1: %2 played, %3 solved</source>
        <translation>%1: %2 gespielt, %3 gelöst</translation>
    </message>
    <message>
        <source>, once without a peek</source>
        <translation>, einmal ohne Blick aufs Bild</translation>
    </message>
    <message>
        <source>, always with a peek</source>
        <translation>, immer mit Blick aufs Bild</translation>
    </message>
    <message>
        <source>No games recorded yet.</source>
        <translation>Noch keine Spiele aufgezeichnet.</translation>
    </message>
    <message>
        <source>Games played: %1     Solved: %2     Time played: %3</source>
        <translation>Gespielt: %1     Gelöst: %2     Spielzeit: %3</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>%1
score</source>
        <translation>%1
Punkte</translation>
    </message>
    <message>
        <source>%1
moves</source>
        <translation>%1
Züge</translation>
    </message>
    <message>
        <source>%1
time</source>
        <translation>%1
Zeit</translation>
    </message>
    <message>
        <source>TAMRI Records</source>
        <translation>TAMRI-Rekorde</translation>
    </message>
    <message>
        <source>Records per picture</source>
        <translation>Rekorde je Bild</translation>
    </message>
    <message>
        <source>A score in bold: solved at least once without a peek at that difficulty.</source>
        <translation>Fette Punktzahl: auf diesem Schwierigkeitsgrad mindestens einmal ohne Blick aufs Bild gelöst.</translation>
    </message>
    <message>
        <source>Clear Records...</source>
        <translation>Rekorde löschen...</translation>
    </message>
    <message>
        <source>Clear all records?

The bests of every picture and the lifetime totals are deleted for good.</source>
        <translation>Alle Rekorde löschen?

Die Bestwerte aller Bilder und die Gesamtsummen werden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>, %1 helped</source>
        <translation>, %1 mit Hilfe</translation>
    </message>
    <message>
        <source>, always with a peek or a hint&apos;s move</source>
        <translation>, immer mit Blick aufs Bild oder einem Zug eines Tipps</translation>
    </message>
    <message>
        <source>Helped: %1     Hints used: %2</source>
        <translation>Mit Hilfe: %1     Tipps: %2</translation>
    </message>
    <message>
        <source>Helped</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>Helped: solved with a move a hint made. Such a solve counts as solved, but sets no best and no bold score.</source>
        <translation>Mit Hilfe: gelöst mit einem Zug, den ein Tipp gemacht hat. Das zählt als gelöst, setzt aber keinen Bestwert und keine fette Punktzahl.</translation>
    </message>
    <message>
        <source>Played from another picture&apos;s code: %1</source>
        <translation>Mit Code eines anderen Bildes: %1</translation>
    </message>
    <message>
        <source>Daily puzzles solved: %1     Days in a row now: %2     Most days in a row: %3</source>
        <translation>Tagesrätsel gelöst: %1     Tage in Folge jetzt: %2     Meiste Tage in Folge: %3</translation>
    </message>
</context>
</TS>
