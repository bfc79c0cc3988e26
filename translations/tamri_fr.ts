<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalendarDate</name>
    <message>
        <source>&quot;%1&quot; is not a date written as YYYY-MM-DD.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date écrite sous la forme AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date: months run from 01 to 12.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date&#xa0;: les mois vont de 01 à 12.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date: its month has no such day.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date&#xa0;: ce mois n’a pas ce jour.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--size needs WIDTHxHEIGHT, for example --size 1280x1024</source>
        <translation>--size attend LARGEURxHAUTEUR, par exemple --size 1280x1024</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to 4294967295</source>
        <translation>--seed attend un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>-pt needs a file name, a printer, a driver and a port</source>
        <translation>-pt attend un nom de fichier, une imprimante, un pilote et un port</translation>
    </message>
    <message>
        <source>-p needs a file name</source>
        <translation>-p attend un nom de fichier</translation>
    </message>
    <message>
        <source>--code cannot go with --daily, --date or --seed</source>
        <translation>--code ne va pas avec --daily, --date ou --seed</translation>
    </message>
    <message>
        <source>--daily and --date cannot go with --seed</source>
        <translation>--daily et --date ne vont pas avec --seed</translation>
    </message>
    <message>
        <source>--daily and --date play a sample picture and take no PICTURE</source>
        <translation>--daily et --date jouent une image d’exemple et ne prennent pas d’IMAGE</translation>
    </message>
    <message>
        <source>--code needs a game code, for example --code 1ABCDEF-GHJKMNP-QRSTVWXY</source>
        <translation>--code attend un code de partie, par exemple --code 1ABCDEF-GHJKMNP-QRSTVWXY</translation>
    </message>
    <message>
        <source>--date needs a day, for example --date 2026-12-24</source>
        <translation>--date attend un jour, par exemple --date 2026-12-24</translation>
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
        <translation>Utilisation&#xa0;: tamri [OPTION]... [IMAGE]
Un puzzle d’images&#xa0;: ouvrez une image (JPEG, PNG, WebP, GIF, TIFF ou BMP), puis remettez
en place ses bandes mélangées en les faisant glisser.

  --size LxH        donne à l’aire de jeu exactement L sur H pixels
  --seed N          mélange avec la suite aléatoire N, pour rejouer une partie
  --code CODE       joue la partie d’un code de partie, sur IMAGE ou la dernière image
  --daily           joue le puzzle du jour d’aujourd’hui
  --date AAAA-MM-JJ joue le puzzle du jour de cette date
  -p FICHIER        imprime les instructions sur l’imprimante par défaut et quitte
  -pt FICHIER IMPRIMANTE PILOTE PORT
                    imprime les instructions sur IMPRIMANTE et quitte
  -Unregister       supprime les réglages enregistrés (fichiers récents) et quitte
  --help            affiche cette aide et quitte
  --version         affiche la version et quitte

Les options peuvent aussi s’écrire avec une barre oblique (/p, /pt, /Unregister).
</translation>
    </message>
</context>
<context>
    <name>DailyPuzzle</name>
    <message>
        <source>The first daily puzzle is on %1.</source>
        <translation>Le premier puzzle du jour est celui du %1.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>EASY</source>
        <translation>FACILE</translation>
    </message>
    <message>
        <source>MED.</source>
        <translation>MOYEN</translation>
    </message>
    <message>
        <source>HARD</source>
        <translation>DUR</translation>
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
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>it could not be read to its end</source>
        <translation>il n’a pas pu être lu jusqu’au bout</translation>
    </message>
</context>
<context>
    <name>GameCode</name>
    <message>
        <source>A game code has no &quot;%1&quot; (character %2).</source>
        <translation>Un code de partie ne contient pas de «&#xa0;%1&#xa0;» (caractère %2).</translation>
    </message>
    <message>
        <source>The game code has %1 letters and digits; a game code has %2.</source>
        <translation>Le code de partie compte %1 lettres et chiffres&#xa0;; un code de partie en compte %2.</translation>
    </message>
    <message>
        <source>The game code is mistyped: its last character does not match the others.</source>
        <translation>Le code de partie est mal saisi&#xa0;: son dernier caractère ne correspond pas aux autres.</translation>
    </message>
    <message>
        <source>The game code is of version %1, which this game cannot play.</source>
        <translation>Le code de partie est de version %1, que ce jeu ne sait pas jouer.</translation>
    </message>
    <message>
        <source>The game code asks for difficulty %1; the game has 1 to 4.</source>
        <translation>Le code de partie demande la difficulté %1&#xa0;; le jeu va de 1 à 4.</translation>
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
        <translation>Pour jouer, cliquez sur Fichier, puis sur Ouvrir, cherchez votre image et ouvrez-la.
Pour imprimer les instructions, appuyez sur les touches Ctrl et P.
La barre d’espace masque les instructions&#xa0;; F1 les fait revenir.
Pour la page suivante ou précédente, appuyez sur Page Down ou Page Up.
Pour abandonner une partie, appuyez sur End. Pour quitter, appuyez sur Alt et F4.</translation>
    </message>
    <message>
        <source>Welcome to TAMRI (Tamriscope). Play with any picture you have: a photo or a picture in JPEG, PNG, WebP, GIF, TIFF or BMP format, on your disk or on any other medium your computer can reach. A photo larger than the screen is first reduced to it, keeping its shape, and a small picture is enlarged. Then the game fits the picture to its game area by dropping or inserting whole rows and columns: the width may change by up to about a third, the height by a little more. A picture whose shape is further from the game area&apos;s, such as a portrait photo, a square or a panorama, is shown whole in the middle over a blurred copy of itself; Picture Shape in the File menu can cut out its centred part instead, or refuse it. The closer the picture is to the game area, the less it is distorted.</source>
        <translation>Bienvenue dans TAMRI (Tamriscope). Jouez avec n’importe quelle image&#xa0;: une photo ou une image au format JPEG, PNG, WebP, GIF, TIFF ou BMP, sur votre disque ou sur tout autre support accessible à votre ordinateur. Une photo plus grande que l’écran est d’abord réduite à sa taille en gardant ses proportions, et une petite image est agrandie. Le jeu ajuste ensuite l’image à son aire de jeu en retirant ou en insérant des lignes et des colonnes entières&#xa0;: la largeur peut varier d’environ un tiers, la hauteur d’un peu plus. Une image dont la forme s’éloigne davantage de l’aire de jeu, comme une photo en portrait, un carré ou un panorama, s’affiche en entier au milieu, sur une copie floue d’elle-même&#xa0;; Forme de l’image, dans le menu Fichier, permet plutôt d’en découper la partie centrale, ou de la refuser. Plus l’image est proche de l’aire de jeu, moins elle est déformée.</translation>
    </message>
    <message>
        <source>Select a picture through the File entry of the menu bar, either from the list of recently used files or with Open, or drop it on the window. The picture is shown for about three seconds so that you can remember it, and is then scrambled into a series of diagonal stripes. Drag the stripes, or turn them with the keys of page 2, until the picture is whole again. At the end a gong sounds and your score is shown: the ratio of the least possible number of moves to the moves you actually made, as a percentage, multiplied by the difficulty (easy 1, medium 2, hard 4, xtra 5), with the time the game took and your best for the picture. In XTRA mode the stripes must be shifted back in the reverse of the order the computer used to scramble them: the last stripe first, then the second last, and so on. Sometimes it is obvious which stripe is on top and which is below; sometimes it is hard to tell. Shifting in the wrong order is likely to make the puzzle unsolvable. Sometimes the only way to tell whether a stripe is on top is to move it: a stripe on top vanishes completely once it reaches its correct position, and when that does not happen, back out your moves. Start with simple pictures or patterns, such as the sample pictures that come with the game, to get a feel for it. During or after a game F1 shows these instructions and Ctrl+P prints them. A click on the round button near the bottom right corner (blue, or pink at XTRA) changes the difficulty. During a game the title bar shows the picture&apos;s file name and the difficulty. At the end of a game a summary of your performance is shown; high and low records are shown once 10 games have been played.</source>
        <translation>Choisissez une image par l’entrée Fichier de la barre de menus, dans la liste des fichiers récents ou avec Ouvrir, ou déposez-la sur la fenêtre. L’image s’affiche environ trois secondes pour que vous la mémorisiez, puis elle est mélangée en une série de bandes diagonales. Faites glisser les bandes, ou tournez-les avec les touches de la page 2, jusqu’à ce que l’image soit de nouveau entière. À la fin, un gong retentit et votre score s’affiche&#xa0;: le rapport entre le plus petit nombre de coups possible et les coups que vous avez réellement joués, en pourcentage, multiplié par la difficulté (facile 1, moyen 2, dur 4, xtra 5), avec la durée de la partie et votre meilleur résultat pour cette image. En mode XTRA, les bandes doivent être remises dans l’ordre inverse de celui qu’a suivi l’ordinateur pour les mélanger&#xa0;: la dernière bande d’abord, puis l’avant-dernière, et ainsi de suite. Parfois on voit tout de suite quelle bande est dessus et laquelle est dessous&#xa0;; parfois c’est difficile à dire. Déplacer les bandes dans le mauvais ordre risque de rendre le puzzle insoluble. Parfois, le seul moyen de savoir si une bande est dessus est de la déplacer&#xa0;: une bande du dessus disparaît complètement dès qu’elle atteint sa bonne position&#xa0;; si ce n’est pas le cas, annulez vos coups. Commencez par des images ou des motifs simples, comme les images d’exemple fournies avec le jeu, pour vous faire la main. Pendant ou après une partie, F1 affiche ces instructions et Ctrl+P les imprime. Un clic sur le bouton rond près du coin inférieur droit (bleu, ou rose en XTRA) change la difficulté. Pendant une partie, la barre de titre indique le nom du fichier de l’image et la difficulté. À la fin d’une partie, un résumé de votre performance s’affiche&#xa0;; les records haut et bas apparaissent après 10 parties.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Sample pictures: the game comes with four sample pictures, Balloons, Lighthouse, Mosaic and Garden, each in six sizes named for the screen they suit (for example balloons-1024x768.bmp): %1. They are installed with the game in share/tamri/samples, where the Open dialog starts.</source>
        <translation>Images d’exemple&#xa0;: le jeu est fourni avec quatre images d’exemple, Balloons, Lighthouse, Mosaic et Garden, chacune en six tailles nommées d’après l’écran qui leur convient (par exemple balloons-1024x768.bmp)&#xa0;: %1. Elles sont installées avec le jeu dans share/tamri/samples, où s’ouvre la boîte de dialogue Ouvrir.</translation>
    </message>
    <message>
        <source>Pick the size nearest your screen.</source>
        <translation>Choisissez la taille la plus proche de votre écran.</translation>
    </message>
    <message>
        <source>Here are some tips for playing with pictures of your own.</source>
        <translation>Voici quelques conseils pour jouer avec vos propres images.</translation>
    </message>
    <message>
        <source>Screen size: the game fits the picture you choose to its game area by shrinking or stretching its width and its height, and the more a picture is changed, the worse its quality. For example, on a game area of 1280 by 800 a picture of 960 by 900 must be stretched by 33% in width and shrunk by about 11% in height, which may distort it too much. Use a picture whose shape is closer to the game area&apos;s; any other is shown whole between blurred sides, or cut or refused, as Picture Shape in the File menu says.</source>
        <translation>Taille de l’écran&#xa0;: le jeu ajuste l’image choisie à son aire de jeu en réduisant ou en étirant sa largeur et sa hauteur, et plus une image est modifiée, plus sa qualité baisse. Par exemple, sur une aire de jeu de 1280 sur 800, une image de 960 sur 900 doit être étirée de 33 % en largeur et réduite d’environ 11 % en hauteur, ce qui peut trop la déformer. Prenez une image dont la forme est plus proche de celle de l’aire de jeu&#xa0;; toute autre s’affiche en entier entre des bords flous, ou bien est recadrée ou refusée, selon Forme de l’image dans le menu Fichier.</translation>
    </message>
    <message>
        <source>Format: the game reads JPEG, PNG, WebP, GIF (the first frame), TIFF and every kind of BMP. A photo&apos;s orientation is applied, and transparent parts show white.</source>
        <translation>Format&#xa0;: le jeu lit JPEG, PNG, WebP, GIF (la première image), TIFF et toutes les sortes de BMP. L’orientation d’une photo est respectée, et les parties transparentes apparaissent en blanc.</translation>
    </message>
    <message>
        <source>Keys: D changes the difficulty on the home page. Without the mouse, the arrow keys move a cell along the stripes, Q and C turn its row stripe up-left and down-right, Z and E turn its column stripe down-left and up-right. Hold P or the right mouse button to see the whole picture. Ctrl+R shows your records; Ctrl+M turns the sound off and on.</source>
        <translation>Touches&#xa0;: D change la difficulté sur la page d’accueil. Sans la souris, les touches fléchées déplacent une case le long des bandes, Q et C tournent sa bande de ligne vers le haut à gauche et vers le bas à droite, Z et E tournent sa bande de colonne vers le bas à gauche et vers le haut à droite. Maintenez P ou le bouton droit de la souris pour voir l’image entière. Ctrl+R affiche vos records&#xa0;; Ctrl+M coupe et rétablit le son.</translation>
    </message>
    <message>
        <source>TAMRI is made by the TAMRI developers.
Copyright (C) 2026 the TAMRI developers.
Free software under the GNU General Public License, version 3 or later; see the README.</source>
        <translation>TAMRI est réalisé par les développeurs de TAMRI.
Copyright (C) 2026 les développeurs de TAMRI.
Logiciel libre sous licence GNU General Public License, version 3 ou ultérieure&#xa0;; voir le README.</translation>
    </message>
    <message>
        <source>TAMRI, the diamond-stripe picture puzzle, Version %1, is made and maintained by the TAMRI developers, Copyright (C) 2026. You may play, share and change it freely; the README that comes with the game tells the details and where to report a problem.</source>
        <translation>TAMRI, le puzzle d’images à bandes de losanges, version %1, est réalisé et maintenu par les développeurs de TAMRI, Copyright (C) 2026. Vous pouvez librement y jouer, le partager et le modifier&#xa0;; le README fourni avec le jeu donne les détails et indique où signaler un problème.</translation>
    </message>
    <message>
        <source>TAMRI (C) 2026 the TAMRI developers</source>
        <translation>TAMRI (C) 2026 les développeurs de TAMRI</translation>
    </message>
    <message>
        <source>On this screen the game area is %1, which none of the sample sizes fits.</source>
        <translation>Sur cet écran, l’aire de jeu mesure %1, ce qui ne correspond à aucune des tailles d’exemple.</translation>
    </message>
    <message>
        <source>On this screen the game area is %1: the %2 samples fit it best.</source>
        <translation>Sur cet écran, l’aire de jeu mesure %1&#xa0;: les exemples en %2 lui conviennent le mieux.</translation>
    </message>
    <message>
        <source>Stuck? H lights a stripe that is out of place, H again shows which way it turns, and a third H makes the move for you; a solve with such a move sets no best. Ctrl+Z takes back the last move and Ctrl+Shift+Z or Ctrl+Y makes it again. Each counts as a move.</source>
        <translation>Bloqué&#xa0;? H met en évidence une bande qui n’est pas à sa place, un deuxième H montre dans quel sens elle tourne, et un troisième H joue le coup pour vous&#xa0;; une partie résolue avec un tel coup n’établit aucun record. Ctrl+Z annule le dernier coup et Ctrl+Shift+Z ou Ctrl+Y le rejoue. Chacun compte comme un coup.</translation>
    </message>
    <message>
        <source>Controller: %1 changes the difficulty on the home page. The D-pad or the left stick moves a cell along the stripes, %2 and %3 turn its row stripe up-left and down-right, %4 and %5 turn its column stripe down-left and up-right, and the right stick pushed to a diagonal turns that way. Hold %6 to see the whole picture; %7 lights a stripe that is out of place, as H does. %8 opens the controller&apos;s menu and %9 goes back.</source>
        <translation>Manette&#xa0;: %1 change la difficulté sur la page d’accueil. La croix ou le stick gauche déplace une case le long des bandes, %2 et %3 tournent sa bande de ligne vers le haut à gauche et vers le bas à droite, %4 et %5 tournent sa bande de colonne vers le bas à gauche et vers le haut à droite, et le stick droit poussé en diagonale tourne dans ce sens. Maintenez %6 pour voir l’image entière&#xa0;; %7 éclaire une bande mal placée, comme H. %8 ouvre le menu de la manette et %9 revient en arrière.</translation>
    </message>
    <message>
        <source>To play, press %1, pick a picture with the D-pad and press %1 again.
For the pictures, the instructions and more, press %2.
To clear the instructions, press %3; that menu brings them back.
To go to the next or previous page, press the D-pad right or left.
To quit a game or to exit, choose Give Up This Game or Quit in that menu.</source>
        <translation>Pour jouer, appuyez sur %1, choisissez une image avec la croix et appuyez de nouveau sur %1.
Pour les images, les instructions et le reste, appuyez sur %2.
%3 masque les instructions&#xa0;; ce menu les fait revenir.
Pour la page suivante ou précédente, appuyez sur la croix à droite ou à gauche.
Pour abandonner ou quitter, choisissez Abandonner cette partie ou Quitter dans ce menu.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Program Abort: This game will not run unless the screen is at least 800 wide and 600 high.</source>
        <translation>Arrêt du programme&#xa0;: ce jeu ne fonctionne que sur un écran d’au moins 800 de large et 600 de haut.</translation>
    </message>
    <message>
        <source>Program Abort: The screen size is too big for this program. Try a smaller size.</source>
        <translation>Arrêt du programme&#xa0;: l’écran est trop grand pour ce programme. Essayez une taille plus petite.</translation>
    </message>
</context>
<context>
    <name>OpenCommand</name>
    <message>
        <source>Cannot open %1:
%2</source>
        <translation>Impossible d’ouvrir %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>%1 is too large for the game. Open a smaller picture, or reduce this one in an image editor.</source>
        <translation>%1 est trop grand pour le jeu. Ouvrez une image plus petite, ou réduisez celle-ci dans un éditeur d’images.</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read, or it is damaged. The game reads %2 pictures: open another one, or save this one again from an image editor.</source>
        <translation>%1 n’est pas une image que le jeu sait lire, ou elle est endommagée. Le jeu lit les images %2&#xa0;: ouvrez-en une autre, ou enregistrez celle-ci de nouveau depuis un éditeur d’images.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Le fichier n’a pas pu être lu jusqu’au bout.</translation>
    </message>
</context>
<context>
    <name>PadNames</name>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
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
        <translation>Menu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Croix bas</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Stick gauche</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Stick droit</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>Manette</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>The controller was disconnected. Press any key or button, or click, to go on.</source>
        <translation>La manette a été déconnectée. Appuyez sur une touche ou un bouton, ou cliquez, pour continuer.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>This picture is too large to open: its file declares %1 x %2 pixels, %3</source>
        <translation>Cette image est trop grande pour être ouverte&#xa0;: son fichier annonce %1 x %2 pixels, %3</translation>
    </message>
    <message>
        <source>The picture&apos;s header gives it no size.</source>
        <translation>L’en-tête de l’image n’indique aucune taille.</translation>
    </message>
    <message>
        <source>more than the %1 megapixels the game reads.</source>
        <translation>plus que les %1 mégapixels que lit le jeu.</translation>
    </message>
    <message>
        <source>more than the %1 MB a picture may take to decode.</source>
        <translation>plus que les %1 Mo qu’une image peut occuper au décodage.</translation>
    </message>
    <message>
        <source>The picture in it is damaged or incomplete.</source>
        <translation>L’image qu’il contient est endommagée ou incomplète.</translation>
    </message>
    <message>
        <source>The file ends before the picture does.</source>
        <translation>Le fichier se termine avant l’image.</translation>
    </message>
    <message>
        <source>There is not enough memory for this screen size.</source>
        <translation>Il n’y a pas assez de mémoire pour cette taille d’écran.</translation>
    </message>
    <message>
        <source>The picture could not be fitted.</source>
        <translation>L’image n’a pas pu être ajustée.</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>TAMRI Version %1 - Run on: %2</source>
        <translation>TAMRI version %1 - Lancé le&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 damaged recent-file entries in %2 were left out.</source>
        <translation>%1 entrées endommagées de la liste des fichiers récents dans %2 ont été ignorées.</translation>
    </message>
    <message>
        <source>the recent-file list could not be saved in %1.</source>
        <translation>la liste des fichiers récents n’a pas pu être enregistrée dans %1.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>&quot;%1&quot; is not a count</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 n’est pas un objet</translation>
    </message>
    <message>
        <source>more games solved than played</source>
        <translation>plus de parties résolues que jouées</translation>
    </message>
    <message>
        <source>&quot;solvedWithoutPeek&quot; is not true or false</source>
        <translation>«&#xa0;solvedWithoutPeek&#xa0;» ne vaut ni true ni false</translation>
    </message>
    <message>
        <source>a picture has no path</source>
        <translation>une image n’a pas de chemin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a difficulty</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une difficulté</translation>
    </message>
    <message>
        <source>a difficulty</source>
        <translation>une difficulté</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>pas du JSON&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is not a JSON object</source>
        <translation>le fichier n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>format version %1, not %2</source>
        <translation>version de format %1, et non %2</translation>
    </message>
    <message>
        <source>no format version</source>
        <translation>aucune version de format</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture&apos;s hash</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas l’empreinte d’une image</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>une image</translation>
    </message>
    <message>
        <source>more games helped than solved</source>
        <translation>plus de parties aidées que résolues</translation>
    </message>
    <message>
        <source>&quot;helped&quot; of a day is not true or false</source>
        <translation>«&#xa0;helped&#xa0;» d’un jour ne vaut ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date</translation>
    </message>
    <message>
        <source>a day&apos;s result</source>
        <translation>un résultat du jour</translation>
    </message>
    <message>
        <source>more games from another picture&apos;s code than played</source>
        <translation>plus de parties avec le code d’une autre image que de parties jouées</translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <source>another copy of the game holds %1</source>
        <translation>une autre copie du jeu détient %1</translation>
    </message>
    <message>
        <source>%1 could not be made: permission denied</source>
        <translation>%1 n’a pas pu être créé&#xa0;: permission refusée</translation>
    </message>
    <message>
        <source>%1 could not be made</source>
        <translation>%1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>there is no folder for the game&apos;s data</source>
        <translation>il n’y a pas de dossier pour les données du jeu</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the records file %1 could not be read (%2); it was moved to %3 and %4.</source>
        <translation>le fichier des records %1 n’a pas pu être lu (%2)&#xa0;; il a été déplacé vers %3 et %4.</translation>
    </message>
    <message>
        <source>the records this game holds were written in its place</source>
        <translation>les records de cette partie ont été écrits à sa place</translation>
    </message>
    <message>
        <source>the game starts with empty records</source>
        <translation>le jeu démarre avec des records vides</translation>
    </message>
    <message>
        <source>the records file %1 could not be read (%2) nor moved aside; it is left as it is and this game&apos;s records are kept in memory only.</source>
        <translation>le fichier des records %1 n’a pu être ni lu (%2) ni mis de côté&#xa0;; il reste tel quel et les records de cette partie sont gardés en mémoire seulement.</translation>
    </message>
    <message>
        <source>the records could not be saved to %1 (%2); they are kept in memory while the game runs and saved after a later game if the file can be written then.</source>
        <translation>les records n’ont pas pu être enregistrés dans %1 (%2)&#xa0;; ils restent en mémoire tant que le jeu tourne et seront enregistrés après une partie suivante si le fichier peut alors être écrit.</translation>
    </message>
</context>
<context>
    <name>RefusalDetails</name>
    <message>
        <source>Turn on Crop to Fit to cut the picture to the shape of the game and play it.</source>
        <translation>Activez Recadrer pour découper l’image à la forme du jeu et y jouer.</translation>
    </message>
    <message>
        <source>%1: the game reads %2 pictures, named %3. Rename the file if it is one of them.</source>
        <translation>%1&#xa0;: le jeu lit les images %2, nommées %3. Renommez le fichier s’il en fait partie.</translation>
    </message>
    <message>
        <source>%1: this game area takes pictures from %2 to %3; larger photos of its shape are reduced to it.</source>
        <translation>%1&#xa0;: cette aire de jeu accepte les images de %2 à %3&#xa0;; les photos plus grandes de même forme y sont réduites.</translation>
    </message>
    <message>
        <source>%1: this game area takes pictures from %2 to %3; smaller ones are never enlarged.</source>
        <translation>%1&#xa0;: cette aire de jeu accepte les images de %2 à %3&#xa0;; les plus petites ne sont jamais agrandies.</translation>
    </message>
    <message>
        <source>Page 2 names the sample size that fits.</source>
        <translation>La page 2 indique la taille d’exemple qui convient.</translation>
    </message>
    <message>
        <source>%1: a picture needs at least %2 pixels on each side to be played.</source>
        <translation>%1&#xa0;: une image doit avoir au moins %2 pixels de côté pour être jouée.</translation>
    </message>
    <message>
        <source>%1: open a picture within those sizes, or reduce this one in an image editor.</source>
        <translation>%1&#xa0;: ouvrez une image dans ces tailles, ou réduisez celle-ci dans un éditeur d’images.</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Daily Puzzle %1</source>
        <translation>Puzzle du jour du %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: gave up after %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1&#xa0;: abandonné après %n coup (minimum %2) au bout de %3</numerusform>
            <numerusform>%1&#xa0;: abandonné après %n coups (minimum %2) au bout de %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: solved with help in %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1&#xa0;: résolu avec de l’aide en %n coup (minimum %2) en %3</numerusform>
            <numerusform>%1&#xa0;: résolu avec de l’aide en %n coups (minimum %2) en %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: solved in %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1&#xa0;: résolu en %n coup (minimum %2) en %3</numerusform>
            <numerusform>%1&#xa0;: résolu en %n coups (minimum %2) en %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Peeks: %1. Hints: %2.</source>
        <translation>Coups d’œil&#xa0;: %1. Indices&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Code de partie&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>%1 is out of range</source>
        <translation>%1 est hors des limites</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 n’est pas un objet</translation>
    </message>
    <message>
        <source>%1 is not a list of %2 numbers</source>
        <translation>%1 n’est pas une liste de %2 nombres</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>ce n’est pas un objet</translation>
    </message>
    <message>
        <source>it is not of version %1</source>
        <translation>ce n’est pas la version %1</translation>
    </message>
    <message>
        <source>the picture has no path</source>
        <translation>l’image n’a pas de chemin</translation>
    </message>
    <message>
        <source>the picture&apos;s hash is not a SHA-256</source>
        <translation>l’empreinte de l’image n’est pas un SHA-256</translation>
    </message>
    <message>
        <source>the picture&apos;s shape is not one of the game&apos;s</source>
        <translation>la forme de l’image n’est pas une de celles du jeu</translation>
    </message>
    <message>
        <source>&quot;phase&quot; is neither preview nor play</source>
        <translation>«&#xa0;phase&#xa0;» n’est ni preview ni play</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not true or false</source>
        <translation>«&#xa0;shown&#xa0;» n’est ni true ni false</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is not a list of moves</source>
        <translation>%1 n’est pas une liste de coups</translation>
    </message>
    <message>
        <source>&quot;stripe&quot; is neither row nor column</source>
        <translation>«&#xa0;stripe&#xa0;» n’est ni row ni column</translation>
    </message>
    <message>
        <source>&quot;firstLook&quot; is neither scrambled, rowsFirst nor columnsFirst</source>
        <translation>«&#xa0;firstLook&#xa0;» n’est ni scrambled, ni rowsFirst, ni columnsFirst</translation>
    </message>
    <message>
        <source>&quot;fingerprint&quot; is not 16 hexadecimal digits</source>
        <translation>«&#xa0;fingerprint&#xa0;» n’est pas fait de 16 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>&quot;daily&quot; is not a date</source>
        <translation>«&#xa0;daily&#xa0;» n’est pas une date</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>«&#xa0;%1&#xa0;» ne vaut ni true ni false</translation>
    </message>
</context>
<context>
    <name>SavedGameStore</name>
    <message>
        <source>The saved game %1 could not be read (%2) nor moved aside.</source>
        <translation>La partie enregistrée %1 n’a pu être ni lue (%2) ni mise de côté.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read (%2); it was moved to %3.</source>
        <translation>La partie enregistrée %1 n’a pas pu être lue (%2)&#xa0;; elle a été déplacée vers %3.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>le dossier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the game in progress could not be saved to %1 (%2); it is saved after a later move if the file can be written then.</source>
        <translation>la partie en cours n’a pas pu être enregistrée dans %1 (%2)&#xa0;; elle le sera après un prochain coup si le fichier peut alors être écrit.</translation>
    </message>
</context>
<context>
    <name>ScreenDescription</name>
    <message>
        <source>page %1 of 2</source>
        <translation>page %1 sur 2</translation>
    </message>
    <message>
        <source>TAMRI: picture refused</source>
        <translation>TAMRI&#xa0;: image refusée</translation>
    </message>
    <message>
        <source>The picture cannot be played on this screen; the message at the bottom says why. Open another picture with Control O, or press Escape for the home page.</source>
        <translation>L’image ne peut pas être jouée sur cet écran&#xa0;; le message en bas explique pourquoi. Ouvrez une autre image avec Control O, ou appuyez sur Escape pour la page d’accueil.</translation>
    </message>
    <message>
        <source>TAMRI: preview</source>
        <translation>TAMRI&#xa0;: aperçu</translation>
    </message>
    <message>
        <source>The new picture is shown whole for three seconds; then its stripes are scrambled.</source>
        <translation>La nouvelle image s’affiche en entier pendant trois secondes&#xa0;; puis ses bandes sont mélangées.</translation>
    </message>
    <message>
        <source>TAMRI: instructions, %1, during a game</source>
        <translation>TAMRI&#xa0;: instructions, %1, en cours de partie</translation>
    </message>
    <message>
        <source>Page Down or Page Up turns the page; Space goes back to the game.</source>
        <translation>Page Down ou Page Up tourne la page&#xa0;; Espace revient à la partie.</translation>
    </message>
    <message>
        <source>TAMRI: home page, %1, difficulty %2</source>
        <translation>TAMRI&#xa0;: page d’accueil, %1, difficulté %2</translation>
    </message>
    <message>
        <source>Page Down or Page Up turns the page. D changes the difficulty. Control O opens a picture.</source>
        <translation>Page Down ou Page Up tourne la page. D change la difficulté. Control O ouvre une image.</translation>
    </message>
    <message numerus="yes">
        <source>TAMRI: playing at %1, %n move(s)</source>
        <translation>
            <numerusform>TAMRI&#xa0;: partie en %1, %n coup</numerusform>
            <numerusform>TAMRI&#xa0;: partie en %1, %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole picture is shown while the look key or the right button is held.</source>
        <translation>L’image entière s’affiche tant que la touche d’aperçu ou le bouton droit est maintenu.</translation>
    </message>
    <message>
        <source>Put the picture back by turning its stripes: the arrow keys move the cell, Q, E, Z and C turn its stripes, P held shows the whole picture, End gives up.</source>
        <translation>Reconstituez l’image en tournant ses bandes&#xa0;: les touches fléchées déplacent la case, Q, E, Z et C tournent ses bandes, P maintenu montre l’image entière, End abandonne.</translation>
    </message>
    <message>
        <source>TAMRI: game over, %1</source>
        <translation>TAMRI&#xa0;: partie terminée, %1</translation>
    </message>
    <message>
        <source>F2 shows the summary again; F1 shows the home page; Control O opens a picture.</source>
        <translation>F2 réaffiche le résumé&#xa0;; F1 affiche la page d’accueil&#xa0;; Control O ouvre une image.</translation>
    </message>
    <message>
        <source>F1 shows the home page; Control O opens a picture.</source>
        <translation>F1 affiche la page d’accueil&#xa0;; Control O ouvre une image.</translation>
    </message>
    <message>
        <source>toward the upper left (Q)</source>
        <translation>vers le haut à gauche (Q)</translation>
    </message>
    <message>
        <source>toward the lower right (C)</source>
        <translation>vers le bas à droite (C)</translation>
    </message>
    <message>
        <source>toward the lower left (Z)</source>
        <translation>vers le bas à gauche (Z)</translation>
    </message>
    <message>
        <source>toward the upper right (E)</source>
        <translation>vers le haut à droite (E)</translation>
    </message>
    <message>
        <source>Hint: the lit stripe is out of place. H again shows which way it turns.</source>
        <translation>Indice&#xa0;: la bande mise en évidence n’est pas à sa place. Un nouvel H montre dans quel sens elle tourne.</translation>
    </message>
    <message>
        <source>Hint: the lit stripe turns %1. H again makes the move.</source>
        <translation>Indice&#xa0;: la bande mise en évidence tourne %1. Un nouvel H joue le coup.</translation>
    </message>
    <message>
        <source>, hint level %1</source>
        <translation>, indice de niveau %1</translation>
    </message>
    <message>
        <source>TAMRI: paused</source>
        <translation>TAMRI&#xa0;: en pause</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 could not be read; it was moved to %2 and the game starts with an empty recent-file list.</source>
        <translation>le fichier de réglages %1 n’a pas pu être lu&#xa0;; il a été déplacé vers %2 et le jeu démarre avec une liste de fichiers récents vide.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read; the game starts with an empty recent-file list.</source>
        <translation>le fichier de réglages %1 n’a pas pu être lu&#xa0;; le jeu démarre avec une liste de fichiers récents vide.</translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Les entrées du registre système ont été retirées et le fichier INI (s’il existait) a été supprimé.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Les entrées du registre système (ou le fichier INI) n’ont pas toutes été retirées.</translation>
    </message>
    <message>
        <source>no printer is installed, so nothing was printed.</source>
        <translation>aucune imprimante n’est installée, rien n’a donc été imprimé.</translation>
    </message>
    <message>
        <source>there is no printer named &apos;%1&apos;, so nothing was printed.</source>
        <translation>il n’y a pas d’imprimante nommée «&#xa0;%1&#xa0;», rien n’a donc été imprimé.</translation>
    </message>
    <message>
        <source>the printer &apos;%1&apos; could not be started.</source>
        <translation>l’imprimante «&#xa0;%1&#xa0;» n’a pas pu être lancée.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>DONE!</source>
        <translation>RÉUSSI&#xa0;!</translation>
    </message>
    <message>
        <source>QUIT!</source>
        <translation>ABANDON&#xa0;!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Points Per Minute Is A New Record For You!</source>
        <translation>
            <numerusform>%n point par minute&#xa0;: c’est votre nouveau record&#xa0;!</numerusform>
            <numerusform>%n points par minute&#xa0;: c’est votre nouveau record&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Points Per Minute Is A New Low For You</source>
        <translation>
            <numerusform>%n point par minute&#xa0;: c’est votre nouveau plus bas</numerusform>
            <numerusform>%n points par minute&#xa0;: c’est votre nouveau plus bas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your High Record Is: %1 And Your Low Record Is: %2</source>
        <translation>Votre record haut&#xa0;: %1, votre record bas&#xa0;: %2</translation>
    </message>
    <message>
        <source>Up from: %1</source>
        <translation>En hausse depuis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Down from: %1</source>
        <translation>En baisse depuis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Same as before </source>
        <translation>Comme la dernière fois</translation>
    </message>
    <message numerus="yes">
        <source>You Have Been On For: %n Minute(s)</source>
        <translation>
            <numerusform>Vous jouez depuis&#xa0;: %n minute</numerusform>
            <numerusform>Vous jouez depuis&#xa0;: %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You Have Played: %n Game(s)</source>
        <translation>
            <numerusform>Vous avez joué&#xa0;: %n partie</numerusform>
            <numerusform>Vous avez joué&#xa0;: %n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>Your Cumulative Score Is: %1</source>
        <translation>Votre score cumulé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your Performance Is: %n Points Per Minute</source>
        <translation>
            <numerusform>Votre performance&#xa0;: %n point par minute</numerusform>
            <numerusform>Votre performance&#xa0;: %n points par minute</numerusform>
        </translation>
    </message>
    <message>
        <source>After you exit this box, you can select the same picture or another one and then continue playing, or, if you wish to change the difficulty, press F1 and return to the home page so you can do that, or, press F2 to look at this box again.</source>
        <translation>Après avoir fermé cette fenêtre, vous pouvez choisir la même image ou une autre et continuer à jouer&#xa0;; pour changer la difficulté, appuyez sur F1 et revenez à la page d’accueil&#xa0;; ou appuyez sur F2 pour revoir cette fenêtre.</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Looks At The Picture: %1</source>
        <translation>Coups d’œil à l’image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not Solved Yet</source>
        <translation>Pas encore résolue</translation>
    </message>
    <message numerus="yes">
        <source>%n Points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Best For This Picture At %1: %2</source>
        <translation>Meilleur résultat pour cette image en %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Hints Used: %1</source>
        <translation>Indices utilisés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Solved With Help: No Best Is Set</source>
        <translation>Résolue avec aide&#xa0;: aucun record établi</translation>
    </message>
    <message>
        <source>None Without Help Yet</source>
        <translation>Aucun sans aide pour l’instant</translation>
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
        <translation>Puzzle du jour du %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;tamri --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;tamri --help&#xa0;» pour plus d’informations.</translation>
    </message>
</context>
<context>
    <name>tamri::CAboutDlg</name>
    <message>
        <source>TAMRI Version %1</source>
        <translation>TAMRI version %1</translation>
    </message>
    <message>
        <source>To view the instructions or to change the difficulty,  press F1. To print the instructions, press Ctrl and P. To quit a game, press the End key. To exit, press Alt and F4. </source>
        <translation>Pour voir les instructions ou changer la difficulté, appuyez sur F1. Pour imprimer les instructions, appuyez sur Ctrl et P. Pour abandonner une partie, appuyez sur End. Pour quitter, appuyez sur Alt et F4.</translation>
    </message>
    <message>
        <source>Release %1. TAMRI is free software: you may share and change it under the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.</source>
        <translation>Version de publication %1. TAMRI est un logiciel libre&#xa0;: vous pouvez le partager et le modifier selon les termes de la GNU General Public License, version 3 ou (à votre choix) toute version ultérieure. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>About TAMRI</source>
        <translation>À propos de TAMRI</translation>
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
        <translation>TAMRI - Sans titre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Records...	Ctrl+R</source>
        <translation>&amp;Records...	Ctrl+R</translation>
    </message>
    <message>
        <source>Picture S&amp;hape</source>
        <translation>&amp;Forme de l’image</translation>
    </message>
    <message>
        <source>Show &amp;Whole</source>
        <translation>Afficher en &amp;entier</translation>
    </message>
    <message>
        <source>&amp;Crop to Fit</source>
        <translation>&amp;Recadrer</translation>
    </message>
    <message>
        <source>&amp;Only Pictures That Fit</source>
        <translation>&amp;Seulement les images qui conviennent</translation>
    </message>
    <message>
        <source>&amp;Sound	Ctrl+M</source>
        <translation>&amp;Son	Ctrl+M</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About TAMRI...</source>
        <translation>À &amp;propos de TAMRI...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The instructions could not be printed.</source>
        <translation>Les instructions n’ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <translation>&amp;Plein écran	F11</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 is gone or cannot be read.</source>
        <translation>Impossible de reprendre la partie enregistrée&#xa0;: %1 a disparu ou ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 has changed.</source>
        <translation>Impossible de reprendre la partie enregistrée&#xa0;: %1 a été modifié.</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 can no longer be played.</source>
        <translation>Impossible de reprendre la partie enregistrée&#xa0;: %1 ne peut plus être joué.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Hint	H</source>
        <translation>&amp;Indice	H</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation>&amp;Rétablir	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Copy Game Code	Ctrl+Shift+C</source>
        <translation>&amp;Copier le code de partie	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Play a Code...	Ctrl+Shift+V</source>
        <translation>&amp;Jouer un code...	Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle	Ctrl+D</source>
        <translation>&amp;Puzzle du jour	Ctrl+D</translation>
    </message>
    <message>
        <source>This game code was made for another picture: the game is dealt on yours, and the records mark it.</source>
        <translation>Ce code de partie a été fait pour une autre image&#xa0;: la partie est donnée sur la vôtre, et les records le notent.</translation>
    </message>
    <message>
        <source>There is no game to copy the code of yet: open a picture first.</source>
        <translation>Il n’y a pas encore de partie dont copier le code&#xa0;: ouvrez d’abord une image.</translation>
    </message>
    <message>
        <source>The game code %1 is on the clipboard.</source>
        <translation>Le code de partie %1 est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Play a Code</source>
        <translation>Jouer un code</translation>
    </message>
    <message>
        <source>The game code, as it was passed on to you:</source>
        <translation>Le code de partie, tel qu’on vous l’a transmis&#xa0;:</translation>
    </message>
    <message>
        <source>The daily puzzle&apos;s picture is not there for this game area: the sample pictures are missing, or the window is too small for all of them.</source>
        <translation>L’image du puzzle du jour manque pour cette aire de jeu&#xa0;: les images d’exemple sont absentes, ou la fenêtre est trop petite pour toutes.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Apparence</translation>
    </message>
    <message>
        <source>Follow the &amp;Desktop</source>
        <translation>Comme le &amp;bureau</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Contraste é&amp;levé</translation>
    </message>
    <message>
        <source>Choose a Pict&amp;ure...</source>
        <translation>Choisir une i&amp;mage...</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Give Up This Game</source>
        <translation>Abandonner cette partie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>tamri::CSummaryDlg</name>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Puts a short text of this game&apos;s result and its game code on the clipboard, to share.</source>
        <translation>Place dans le presse-papiers un court texte du résultat de cette partie et de son code de partie, à partager.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>tamri::CTAMRIView</name>
    <message>
        <source>The file you selected does not have the .bmp extension. Select a file with the correct extension and try again.</source>
        <translation>Le fichier choisi n’a pas l’extension .bmp. Choisissez un fichier avec la bonne extension et réessayez.</translation>
    </message>
    <message>
        <source>The image you want is too big. Select a smaller image or set your display to a larger size and try again.</source>
        <translation>L’image voulue est trop grande. Choisissez une image plus petite ou agrandissez l’affichage, puis réessayez.</translation>
    </message>
    <message>
        <source>The image you want is too small. Select a bigger image or set your display to a smaller size and try again.</source>
        <translation>L’image voulue est trop petite. Choisissez une image plus grande ou réduisez l’affichage, puis réessayez.</translation>
    </message>
    <message>
        <source>This picture&apos;s size is outside what the game reads: 50 to 4800 pixels wide and 40 to 4000 high.</source>
        <translation>La taille de cette image sort de ce que lit le jeu&#xa0;: 50 à 4800 pixels de large et 40 à 4000 de haut.</translation>
    </message>
    <message>
        <source>TAMRI: window too small</source>
        <translation>TAMRI&#xa0;: fenêtre trop petite</translation>
    </message>
    <message>
        <source>The window is too small for the game. Make it larger to go on playing.</source>
        <translation>La fenêtre est trop petite pour le jeu. Agrandissez-la pour continuer à jouer.</translation>
    </message>
    <message>
        <source>, resumed</source>
        <translation>, reprise</translation>
    </message>
    <message>
        <source>The game was resumed where it was left. </source>
        <translation>La partie a repris là où elle s’était arrêtée. </translation>
    </message>
</context>
<context>
    <name>tamri::PictureChooser</name>
    <message>
        <source>Choose a Picture</source>
        <translation>Choisir une image</translation>
    </message>
</context>
<context>
    <name>tamri::RecordsWindow</name>
    <message>
        <source>%1: %2 played, %3 solved</source>
        <translation>%1&#xa0;: %2 jouées, %3 résolues</translation>
    </message>
    <message>
        <source>, once without a peek</source>
        <translation>, au moins une fois sans coup d’œil</translation>
    </message>
    <message>
        <source>, always with a peek</source>
        <translation>, toujours avec un coup d’œil</translation>
    </message>
    <message>
        <source>No games recorded yet.</source>
        <translation>Aucune partie enregistrée pour l’instant.</translation>
    </message>
    <message>
        <source>Games played: %1     Solved: %2     Time played: %3</source>
        <translation>Parties jouées&#xa0;: %1     Résolues&#xa0;: %2     Temps de jeu&#xa0;: %3</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>%1
score</source>
        <translation>%1
score</translation>
    </message>
    <message>
        <source>%1
moves</source>
        <translation>%1
coups</translation>
    </message>
    <message>
        <source>%1
time</source>
        <translation>%1
temps</translation>
    </message>
    <message>
        <source>TAMRI Records</source>
        <translation>Records de TAMRI</translation>
    </message>
    <message>
        <source>Records per picture</source>
        <translation>Records par image</translation>
    </message>
    <message>
        <source>A score in bold: solved at least once without a peek at that difficulty.</source>
        <translation>Score en gras&#xa0;: résolue au moins une fois sans coup d’œil à cette difficulté.</translation>
    </message>
    <message>
        <source>Clear Records...</source>
        <translation>Effacer les records...</translation>
    </message>
    <message>
        <source>Clear all records?

The bests of every picture and the lifetime totals are deleted for good.</source>
        <translation>Effacer tous les records&#xa0;?

Les meilleurs résultats de chaque image et les totaux de toujours sont supprimés définitivement.</translation>
    </message>
    <message>
        <source>, %1 helped</source>
        <translation>, dont %1 avec aide</translation>
    </message>
    <message>
        <source>, always with a peek or a hint&apos;s move</source>
        <translation>, toujours avec un coup d’œil ou un coup joué par un indice</translation>
    </message>
    <message>
        <source>Helped: %1     Hints used: %2</source>
        <translation>Aidées&#xa0;: %1     Indices utilisés&#xa0;: %2</translation>
    </message>
    <message>
        <source>Helped</source>
        <translation>Aidées</translation>
    </message>
    <message>
        <source>Helped: solved with a move a hint made. Such a solve counts as solved, but sets no best and no bold score.</source>
        <translation>Aidées&#xa0;: résolues avec un coup joué par un indice. Une telle partie compte comme résolue, mais n’établit ni record ni score en gras.</translation>
    </message>
    <message>
        <source>Played from another picture&apos;s code: %1</source>
        <translation>Jouées avec le code d’une autre image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Daily puzzles solved: %1     Days in a row now: %2     Most days in a row: %3</source>
        <translation>Puzzles du jour résolus&#xa0;: %1     Jours d’affilée en cours&#xa0;: %2     Record de jours d’affilée&#xa0;: %3</translation>
    </message>
</context>
</TS>
