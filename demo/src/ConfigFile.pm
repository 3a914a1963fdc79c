#########################################################################
#  ConfigFile.pm of the NBL demo installation
#
#  The demo bot's reading and writing of control/config.txt, written for
#  the stand-in (it is not OpenKore's code). It behaves as the real bot's
#  "conf KEY VALUE" was measured to: the file is read as the bot reads it
#  (last line of a key wins, blocks as <name>_<n>_<key>, !include files
#  read in place), then every line of the file is written again with the
#  value the bot holds for its key: leading and trailing blanks go, line
#  ends become LF, comment and blank lines stay as they were apart from
#  their line end.
#########################################################################

package ConfigFile;

use strict;
use warnings;
no warnings 'uninitialized';
use Encode ();
use File::Spec ();

# The bot's test for UTF-8, line by line.
my $utf8Line = qr/^(
	  [\x09\x0A\x0D\x20-\x7E]
	| [\xC2-\xDF][\x80-\xBF]
	|  \xE0[\xA0-\xBF][\x80-\xBF]
	| [\xE1-\xEC\xEE\xEF][\x80-\xBF]{2}
	|  \xED[\x80-\x9F][\x80-\xBF]
	|  \xF0[\x90-\xBF][\x80-\xBF]{2}
	| [\xF1-\xF3][\x80-\xBF]{3}
	|  \xF4[\x80-\x8F][\x80-\xBF]{2}
	)*$/x;

# The lines of FILE as [file, line] pairs, each line as read (its "\n" kept),
# with the files that "!include" names read in place. $keepDirectives keeps
# the directive lines, comments and blank lines, which the bot's reading
# skips and its writing keeps.
sub lines {
	my ($file, $keepDirectives) = @_;
	my @out;
	my @stack;
	my $open = sub {
		my ($name, $create) = @_;
		if (@stack) {
			my ($volume, $folder) = File::Spec->splitpath($stack[-1]{file});
			$name = File::Spec->catpath($volume, $folder, $name);
		}
		die "File [$name] cannot include itself.\n" if grep { $_->{file} eq $name } @stack;
		my $handle;
		if (!-e $name && $create) {
			open($handle, '>', $name) or die "File [$name] cannot be created: $!\n";
		} elsif (!-e $name) {
			die "File [$name] does not exist.\n";
		} else {
			open($handle, '<', $name) or die "$name: $!\n";
		}
		push @stack, { file => $name, handle => $handle, number => 0 };
	};
	$open->($file, 0);
	while (@stack) {
		my $top = $stack[-1];
		my $handle = $top->{handle};
		my $line = <$handle>;
		if (!defined $line) {
			close $handle;
			pop @stack;
			next;
		}
		$top->{number}++;
		if ($line !~ $utf8Line) {
			my $charset = $ENV{OK_LOCALE_CHARSET};
			my $decoded = eval { die "no charset\n" unless $charset; Encode::decode($charset, $line, Encode::FB_CROAK) };
			die "Malformed UTF-8 data at line $top->{number} of $top->{file}.\n" unless defined $decoded;
			$line = $decoded;
		}
		Encode::_utf8_on($line);
		$line =~ s/\x{FEFF}//g;
		my $from = $top->{file};
		if ($line =~ /^\s*!include\s+(.*?)\s*$/s) {
			$open->($1, 0);
		} elsif ($line =~ /^\s*!include_create_if_missing\s+(.*?)\s*$/s) {
			$open->($1, 1);
		} elsif (!$keepDirectives && $line =~ /^\s*(#|$)/) {
			next;
		} else {
			push @out, [$from, $line];
			next;
		}
		push @out, [$from, $line] if $keepDirectives;
	}
	return @out;
}

# The keys the bot holds after reading FILE; dies when the bot would refuse it.
sub read {
	my ($file) = @_;
	my (%config, %blocks, $inBlock, $commentBlock);
	foreach my $entry (lines($file, 0)) {
		my $line = $entry->[1];
		next if $line =~ /^[\s\t]*#/;
		$line =~ s/[\r\n]//g;
		$line =~ s/^[\t\s]*//;
		$line =~ s/\s+$//g;
		next if $line eq '';
		if (!defined $commentBlock && $line =~ /^\/\*/) {
			$commentBlock = 1;
		} elsif (defined $commentBlock) {
			undef $commentBlock if $line =~ m/\*\/$/;
		} elsif (!defined $inBlock && $line =~ /{$/) {
			$line =~ s/ *{$//;
			my ($key, $value) = $line =~ /^(.*?)\s+(.*)/;
			$key = $line if $key eq '';
			$inBlock = blockName($key, \%blocks);
			$config{$inBlock} = $value;
		} elsif (defined $inBlock && $line eq '}') {
			undef $inBlock;
		} else {
			my ($key, $value) = $line =~ /^(.*?) (.*)/;
			if ($key eq '') {
				$key = $line;
				$key =~ s/ *$//;
			}
			$key = "${inBlock}_$key" if defined $inBlock;
			$config{$key} = $value;
		}
	}
	die "$file: Unclosed { at EOF\n" if defined $inBlock;
	return \%config;
}

sub blockName {
	my ($key, $blocks) = @_;
	$blocks->{$key} = exists $blocks->{$key} ? $blocks->{$key} + 1 : 0;
	return $key eq 'teleportAuto' ? $key : "${key}_$blocks->{$key}";
}

# Writes FILE again from the keys in CONFIG, as the bot's "conf" does.
sub write {
	my ($file, $config) = @_;
	my (@out, %blocks, %fromIncludes, $inBlock, $commentBlock);
	foreach my $entry (lines($file, 1)) {
		my ($from, $line) = @$entry;
		my $own = $from eq $file;
		$line =~ s/[\r\n]//g;
		if ($line =~ /^[\s\t]*#/ || $line =~ /^[\s\t]*$/ || $line =~ /^\s*\!include( |$)/) {
			push @out, $line if $own;
			next;
		}
		$line =~ s/^[\t\s]*//;
		$line =~ s/\s+$//g;
		if (!defined $commentBlock && $line =~ /^\/\*/) {
			$commentBlock = 1;
			push @out, $line if $own;
		} elsif ($line =~ m/\*\/$/) {
			undef $commentBlock;
			push @out, $line if $own;
		} elsif ($commentBlock) {
			push @out, $line if $own;
		} elsif (!defined $inBlock && $line =~ /{$/) {
			$line =~ s/ *{$//;
			my ($key) = $line =~ /^(.*?) (.*)/;
			$key = $line if $key eq '';
			$inBlock = blockName($key, \%blocks);
			push @out, withValue($key, $config->{$inBlock}) . ' {' if $own;
		} elsif (defined $inBlock && $line eq '}') {
			undef $inBlock;
			push @out, '}' if $own;
		} else {
			my ($key, $value) = $line =~ /^(.*?) (.*)/;
			if ($key eq '') {
				$key = $line;
				$key =~ s/ *$//;
			}
			if (defined $inBlock) {
				push @out, "\t" . withValue($key, $config->{"${inBlock}_$key"}) if $own;
			} else {
				push @out, withValue($key, $config->{$key}) if $own;
				$fromIncludes{$key} = 1 if !$own && $config->{$key} ne $value;
				delete $fromIncludes{$key} if $own || $config->{$key} eq $value;
			}
		}
	}
	push @out, withValue($_, $config->{$_}) foreach sort keys %fromIncludes;
	open(my $handle, '>:utf8', $file) or die "Cannot write $file: $!\n";
	print $handle join("\n", @out) . "\n";
	close $handle;
}

sub withValue {
	my ($key, $value) = @_;
	return $value ne '' ? "$key $value" : $key;
}

1;
